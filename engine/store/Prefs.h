#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/store/StoreBatch.h"

namespace engine {

// The running game's settings store, as game code reads and writes it. Every write is
// committed when it returns. Without a store (a bare test runtime) reads give the
// default and writes are dropped with a warning.
namespace Prefs {
int32_t getInt(std::string_view key, int32_t def = 0);
float getFloat(std::string_view key, float def = 0.0f);
std::string getString(std::string_view key, std::string_view def = {});
void setInt(std::string_view key, int32_t value);
void setFloat(std::string_view key, float value);
void setString(std::string_view key, std::string_view value);
bool hasKey(std::string_view key);
void deleteKey(std::string_view key);
void deleteAll();
// All of the batch is stored together or, while the disk fails, none of it.
void apply(const StoreBatch& batch);
// Makes every write so far durable across power loss.
void save();
}  // namespace Prefs

}  // namespace engine

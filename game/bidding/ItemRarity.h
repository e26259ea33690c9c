#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/TypeDesc.h"

namespace game {

// The kind of a won item; a rare one takes about twice the price share of a common one.
enum class ItemRarity : int32_t { Common = 0, Rare = 1 };

}  // namespace game

template <>
struct engine::EnumNames<game::ItemRarity> {
    static std::vector<std::string> names() { return {"Common", "Rare"}; }
};

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// File-system steps of the settings store: naming, moving and syncing its files.
namespace engine::store_detail {

// Local time as YYYYMMDD-HHMMSS.
std::string timestamp();
bool pathTaken(const std::filesystem::path& p);
std::filesystem::path withSuffix(std::filesystem::path p, std::string_view suffix);
// Returns 0 or an errno. Never replaces an existing file: a damaged save moved aside must
// not land on top of an earlier one.
int renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);
// A file created or renamed is only durable once its folder's entry is.
void syncDirectory(const std::filesystem::path& dir);
// Only the player may read a save, whatever the umask: it holds their name and age.
void makePrivate(const std::filesystem::path& file);

}  // namespace engine::store_detail

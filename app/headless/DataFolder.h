#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace frontend {

// The folder a run keeps its settings store and device log in.
class DataFolder {
public:
    // $XDG_DATA_HOME/gaveltown, else ~/.local/share/gaveltown. An empty or relative
    // XDG_DATA_HOME is ignored, as the XDG rules say. Nothing when neither is usable.
    static std::optional<std::filesystem::path> defaultPath();

    // Creates `path` when missing. Throws std::runtime_error naming the folder and the
    // reason when it cannot be made or is not a folder.
    static std::filesystem::path prepare(const std::filesystem::path& path);

    // A new empty folder under the system's temporary folder (a fresh install).
    static std::filesystem::path makeTemporary(const std::string& prefix);
};

}  // namespace frontend

/*
 * Chooses, creates and checks the folder a run writes to. defaultPath() only works out a name from
 * the environment, while prepare() and makeTemporary() touch the disk and throw std::runtime_error
 * when they fail.
 */
#include "app/headless/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include <unistd.h>

namespace frontend {

namespace fs = std::filesystem;

std::optional<fs::path> DataFolder::defaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "gaveltown";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share" / "gaveltown";
    return std::nullopt;
}

fs::path DataFolder::prepare(const fs::path& path) {
    if (path.empty()) throw std::runtime_error("the data folder name is empty");
    std::error_code ec;
    // Asked before the creation, since afterwards a new folder looks the same as an old one.
    const bool existed = fs::exists(path, ec);
    fs::create_directories(path, ec);
    if (ec) throw std::runtime_error("cannot create the data folder " + path.string() + ": " + ec.message());
    // It holds the player's name, age and progress: theirs alone, whatever the umask. A
    // folder they chose that already existed keeps the mode they gave it.
    if (!existed) fs::permissions(path, fs::perms::owner_all, ec);
    if (!fs::is_directory(path, ec)) {
        throw std::runtime_error("the data folder " + path.string() + " exists but is not a folder");
    }
    // Creating files in a folder takes search permission as well as write permission, so both are
    // asked for.
    if (::access(path.c_str(), W_OK | X_OK) != 0) {
        throw std::runtime_error("the data folder " + path.string() + " is not writable: " + std::strerror(errno));
    }
    const fs::path absolute = fs::absolute(path, ec);
    return ec ? path : absolute;
}

fs::path DataFolder::makeTemporary(const std::string& prefix) {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / (prefix + "-XXXXXX")).string();
    // mkdtemp creates the folder with mode 0700 and writes the chosen name over the X's in place,
    // so pattern holds the real path afterwards.
    if (!::mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot create a temporary data folder in " + base.string() + ": " +
                                 std::strerror(errno));
    }
    return pattern;
}

}  // namespace frontend

/*
 * Builds the ordered list of content folders: the extra ones first, then the built-in one, located
 * from the executable's path.
 */
#include "app/headless/ContentRoots.h"

#include <system_error>

namespace frontend {

namespace fs = std::filesystem;

std::optional<fs::path> ContentRoots::find(const fs::path& exe) {
    if (exe.empty()) return std::nullopt;
    std::error_code ec;
    // Drops the file name, then its folder: /usr/bin/gaveltown gives /usr, so /usr/share/gaveltown
    // is tried before /usr/content.
    const fs::path prefix = exe.parent_path().parent_path();
    for (const fs::path& beside : {prefix / "share" / "gaveltown", prefix / "content"}) {
        if (fs::is_directory(beside, ec)) return beside;
    }
    return std::nullopt;
}

std::optional<fs::path> ContentRoots::builtIn() {
    std::error_code ec;
    // Without /proc the executable's place is unknown; --content can still name the content.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return find(ec ? fs::path() : exe);
}

std::vector<fs::path> ContentRoots::resolve(const std::vector<fs::path>& extra) {
    std::vector<fs::path> roots;
    std::error_code ec;
    for (const fs::path& p : extra) {
        const fs::path absolute = fs::absolute(p, ec);
        // A path that cannot be made absolute is kept as given, not dropped.
        roots.push_back(ec ? p : absolute);
    }
    if (auto b = builtIn()) roots.push_back(*b);
    return roots;
}

}  // namespace frontend

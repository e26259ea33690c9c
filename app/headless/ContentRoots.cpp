/*
 * Builds the ordered list of content folders, with the caller's folders ahead of the built-in one
 * so that they are searched first.
 */
#include "app/headless/ContentRoots.h"

#include <system_error>

namespace frontend {

namespace fs = std::filesystem;

std::optional<fs::path> ContentRoots::builtIn() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Two parents up from the executable: /opt/g/bin/gaveltown gives /opt/g/content.
        const fs::path installed = exe.parent_path().parent_path() / "content";
        if (fs::is_directory(installed, ec)) return installed;
    }
    const fs::path source = GT_SOURCE_CONTENT_DIR;
    if (fs::is_directory(source, ec)) return source;
    return std::nullopt;
}

std::vector<fs::path> ContentRoots::resolve(const std::vector<fs::path>& extra) {
    std::vector<fs::path> roots;
    std::error_code ec;
    for (const fs::path& p : extra) {
        const fs::path absolute = fs::absolute(p, ec);
        // A path that cannot be made absolute is kept as given rather than dropped.
        roots.push_back(ec ? p : absolute);
    }
    if (auto b = builtIn()) roots.push_back(*b);
    return roots;
}

}  // namespace frontend

#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace frontend {

// Where scenes and templates are looked up, in order.
class ContentRoots {
public:
    // The --content folders in the order given, then the built-in content.
    static std::vector<std::filesystem::path> resolve(const std::vector<std::filesystem::path>& extra);
    // <exe dir>/../content when it exists (an installed game), else the source tree's
    // content/ (a build directory), else nothing.
    static std::optional<std::filesystem::path> builtIn();
};

}  // namespace frontend

#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace frontend {

// Where scenes and templates are looked up, in order. The built-in content is found from
// the executable's own place, never from where it was built, so an installed or copied
// game reads its own content and nothing else.
class ContentRoots {
public:
    // The --content folders in the order given, then the built-in content.
    static std::vector<std::filesystem::path> resolve(const std::vector<std::filesystem::path>& extra);
    // The built-in content of the running executable (see find).
    static std::optional<std::filesystem::path> builtIn();

    // The built-in content of an executable at `exe`: the first folder that exists of
    // <exe dir>/../share/gaveltown (an installed game) and <exe dir>/../content (a build
    // tree, whose content/ is a link to the checkout's). An empty `exe` finds nothing.
    static std::optional<std::filesystem::path> find(const std::filesystem::path& exe);
};

}  // namespace frontend

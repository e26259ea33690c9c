#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Opens a link in the system browser. The link comes from scene data or remote
// configuration, so it is checked before anything runs: only http, https and mailto
// links, no blanks, control characters or characters a shell would act on. xdg-open is
// a shell script that hands the link on to other programs; refusing those characters
// keeps a crafted link from reaching a command line even there. `&`, `?`, `=`, `#` and
// `%` stay allowed, as every query string needs them. The browser is started directly
// (fork and exec, never a shell) with the link as one argument.
class LinkOpener {
public:
    static constexpr size_t kMaxLength = 2048;
    static constexpr const char* kProgram = "xdg-open";

    // Why a link is refused, or nothing when it may be opened.
    static std::optional<std::string> check(std::string_view url);
    // The argument vector that opens the link, or nothing when it is refused.
    static std::optional<std::vector<std::string>> argv(std::string_view url);
    // Starts the browser without waiting for it. False when refused or when the
    // program could not be started.
    static bool launch(std::string_view url);
};

}  // namespace engine

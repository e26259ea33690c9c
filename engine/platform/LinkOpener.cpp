/*
 * Checks links and starts the system's opener for those that pass. check() holds all the rules,
 * argv() builds arguments only for an accepted link, and launch() goes through argv(), so nothing
 * is started for a refused one. launch() waits until the opener has replaced the forked process or
 * failed to, but not for the opener to finish.
 */
#include "engine/platform/LinkOpener.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include <fcntl.h>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    // Taking unsigned char matters: tolower() is undefined for the negative values a plain char
    // can hold.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

bool refusedChar(unsigned char c) {
    if (c <= 0x20 || c == 0x7f) return true;  // blanks and control characters
    // strchr() would also match the terminating zero, but a zero byte has already been refused
    // above. Bytes from 0x80 up are let through.
    return std::strchr("`$;|<>\"'\\(){}^", c) != nullptr;
}

}  // namespace

std::optional<std::string> LinkOpener::check(std::string_view url) {
    if (url.empty()) return "the link is empty";
    if (url.size() > kMaxLength) return "the link is longer than " + std::to_string(kMaxLength) + " characters";
    const auto colon = url.find(':');
    if (colon == std::string_view::npos) return "the link has no scheme";
    const std::string scheme = lower(url.substr(0, colon));
    // A scheme starts with a letter, so "3d:x" has none. "localhost:8080" does have the shape of
    // one and is refused below as a link of the kind 'localhost:'.
    const bool schemeShaped = !scheme.empty() && std::isalpha(static_cast<unsigned char>(scheme[0])) &&
                              std::all_of(scheme.begin(), scheme.end(), [](unsigned char c) {
                                  return std::isalnum(c) || c == '+' || c == '-' || c == '.';
                              });
    if (!schemeShaped) return "the link has no scheme";
    if (scheme != "http" && scheme != "https" && scheme != "mailto") {
        return "links of the kind '" + scheme + ":' are not opened";
    }
    for (unsigned char c : url) {
        if (refusedChar(c)) return "the link holds a character that is not allowed in a link";
    }
    const std::string_view rest = url.substr(colon + 1);
    if (scheme == "http" || scheme == "https") {
        if (rest.size() < 3 || rest.substr(0, 2) != "//") return "a web link needs //host after the scheme";
        const std::string_view hostPart = rest.substr(2);
        const auto end = hostPart.find_first_of("/?#");
        const std::string_view host = hostPart.substr(0, end);
        if (host.empty() || host.front() == '-') return "a web link needs a host";
        return std::nullopt;
    }
    if (rest.empty()) return "a mail link needs an address";
    return std::nullopt;
}

std::optional<std::vector<std::string>> LinkOpener::argv(std::string_view url) {
    if (check(url)) return std::nullopt;
    return std::vector<std::string>{kProgram, std::string(url)};
}

bool LinkOpener::launch(std::string_view url) {
    const auto args = argv(url);
    if (!args) return false;
    // Everything the children need is made before forking: between fork and exec only
    // async-signal-safe calls are allowed.
    std::vector<char*> cargs;
    for (const std::string& a : *args) cargs.push_back(const_cast<char*>(a.c_str()));
    cargs.push_back(nullptr);
    // Carries word of a failed exec back to the game, which the exit status of the middle child
    // cannot show.
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) return false;
    // Two forks: the middle child exits at once and is reaped here, so the browser is
    // adopted by init and never lingers as a zombie of the game.
    const pid_t child = fork();
    if (child < 0) {
        close(ready[0]);
        close(ready[1]);
        log::warn("could not start {}: fork failed", kProgram);
        return false;
    }
    if (child == 0) {
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            execvp(cargs[0], cargs.data());
            const char failed = 1;
            (void)!write(ready[1], &failed, 1);
            // _exit() skips the exit handlers and buffered output copied from the game, which
            // would otherwise run or be written a second time.
            _exit(127);
        }
        // A failed second fork shows up only in this status; no process is then left to write to
        // the pipe.
        _exit(grandchild < 0 ? 1 : 0);
    }
    // Must come before the read: while the game holds its own write end, end of file would never
    // arrive.
    close(ready[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // The write end closes on a successful exec (close-on-exec), giving end of file; a
    // failed exec writes one byte first.
    char failed = 0;
    ssize_t got;
    do {
        got = read(ready[0], &failed, 1);
    } while (got < 0 && errno == EINTR);
    close(ready[0]);
    // After a clean exit of the middle child, got is 0 when exec succeeded and 1 when the failure
    // byte came through.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || got == 1) {
        log::warn("could not start {} to open a link", kProgram);
        return false;
    }
    return true;
}

}  // namespace engine

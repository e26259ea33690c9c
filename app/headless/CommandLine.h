#pragma once

#include <iosfwd>
#include <optional>

#include "app/headless/LaunchOptions.h"

namespace frontend {

// The `gaveltown` command line. Every flag is declared in one line of CommandLine.cpp,
// with its meaning for --help.
class CommandLine {
public:
    struct Outcome {
        std::optional<LaunchOptions> options;  // none: exit with exitCode
        int exitCode = 0;
    };

    // --help prints the flags to `out` and exits 0; bad input prints one line to `err`
    // and exits 2.
    static Outcome parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
};

}  // namespace frontend

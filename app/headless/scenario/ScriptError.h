#pragma once

#include <stdexcept>
#include <string>

namespace frontend {

// A script that cannot run (exit status 2): a syntax error, an unknown command, type or
// target, a value that does not fit. `line` is 0 until the runner knows which line it is.
class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(const std::string& message, int line = 0) : std::runtime_error(message), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

}  // namespace frontend

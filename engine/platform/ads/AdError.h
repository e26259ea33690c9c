#pragma once

#include <string>

namespace engine {

// Why an ad network could not load or show an ad, as its callbacks report it.
struct AdError {
    int code = 0;
    std::string message;

    // "<message> (code <code>)", for log lines.
    std::string describe() const { return message + " (code " + std::to_string(code) + ")"; }
};

}  // namespace engine

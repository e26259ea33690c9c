#pragma once

#include <string>

namespace frontend {

// The outcome of evaluating an expectation once: whether it holds and, for the failure
// message, what was found instead.
struct CheckResult {
    bool holds = false;
    std::string got;
};

}  // namespace frontend

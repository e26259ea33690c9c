#pragma once

#include <stdexcept>
#include <string>

namespace frontend {

// A check that did not hold (exit status 1), printed as "expected <expected>, got <got>".
class ExpectationFailed : public std::runtime_error {
public:
    ExpectationFailed(std::string expected, std::string got)
        : std::runtime_error("expected " + expected + ", got " + got),
          expected_(std::move(expected)),
          got_(std::move(got)) {}
    const std::string& expected() const { return expected_; }
    const std::string& got() const { return got_; }

private:
    std::string expected_;
    std::string got_;
};

}  // namespace frontend

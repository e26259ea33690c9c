#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace frontend {

// A comparison operator of the script language: == != < <= > >=.
class Comparison {
public:
    enum class Op { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

    explicit Comparison(Op op) : op_(op) {}
    static std::optional<Comparison> parse(std::string_view word);

    Op op() const { return op_; }
    std::string_view symbol() const;
    bool isEquality() const { return op_ == Op::Equal || op_ == Op::NotEqual; }

    // Integers compare exactly. Floats are equal within a few steps of float precision:
    // the float the game stores for 0.1 is not the decimal 0.1, and a sum may be off in
    // its last bit. Beyond that, a script writes the digits a failure message shows
    // (1/3 is 0.33333334, not 0.333333).
    bool numbers(double actual, double expected, bool floatingPoint) const;
    bool texts(const std::string& actual, const std::string& expected) const;
    bool booleans(bool actual, bool expected) const;  // equality operators only

private:
    bool ordered(int order) const;  // order of actual vs expected: <0, 0, >0
    Op op_;
};

}  // namespace frontend

#include "app/headless/scenario/Comparison.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace frontend {

std::optional<Comparison> Comparison::parse(std::string_view w) {
    if (w == "==") return Comparison(Op::Equal);
    if (w == "!=") return Comparison(Op::NotEqual);
    if (w == "<") return Comparison(Op::Less);
    if (w == "<=") return Comparison(Op::LessOrEqual);
    if (w == ">") return Comparison(Op::Greater);
    if (w == ">=") return Comparison(Op::GreaterOrEqual);
    return std::nullopt;
}

std::string_view Comparison::symbol() const {
    switch (op_) {
        case Op::Equal: return "==";
        case Op::NotEqual: return "!=";
        case Op::Less: return "<";
        case Op::LessOrEqual: return "<=";
        case Op::Greater: return ">";
        case Op::GreaterOrEqual: return ">=";
    }
    return "?";
}

bool Comparison::ordered(int order) const {
    switch (op_) {
        case Op::Equal: return order == 0;
        case Op::NotEqual: return order != 0;
        case Op::Less: return order < 0;
        case Op::LessOrEqual: return order <= 0;
        case Op::Greater: return order > 0;
        case Op::GreaterOrEqual: return order >= 0;
    }
    return false;
}

bool Comparison::numbers(double actual, double expected, bool floatingPoint) const {
    // A NaN the game produced equals nothing, not even the number it was meant to be.
    if (std::isnan(actual) || std::isnan(expected)) return op_ == Op::NotEqual;
    int order = actual < expected ? -1 : (actual > expected ? 1 : 0);
    // An infinity is exactly equal only to itself: any tolerance scaled by it would be
    // infinite too, and let inf "equal" every number.
    if (floatingPoint && std::isfinite(actual) && std::isfinite(expected)) {
        // A few float steps: enough for a decimal literal's rounding and a sum's last bit,
        // never enough to take 100000.6 for 100000.5. The small floor lets leftovers such
        // as 0.1 + 0.2 - 0.3 count as 0.
        const double tolerance = 4.0 * std::numeric_limits<float>::epsilon() *
                                     std::max(std::fabs(actual), std::fabs(expected)) + 1e-7;
        if (std::fabs(actual - expected) <= tolerance) order = 0;
    }
    return ordered(order);
}

bool Comparison::texts(const std::string& actual, const std::string& expected) const {
    const int c = actual.compare(expected);
    return ordered(c < 0 ? -1 : (c > 0 ? 1 : 0));
}

bool Comparison::booleans(bool actual, bool expected) const {
    return op_ == Op::Equal ? actual == expected : actual != expected;
}

}  // namespace frontend

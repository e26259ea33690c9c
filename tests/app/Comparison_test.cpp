/*
 * Pins down how a Comparison, parsed from an operator's text, judges numbers and texts. The flag
 * passed to numbers() chooses between equality within float precision and exact equality. Single
 * number checks go through holds(), while the last test runs each operator over smaller, equal and
 * greater values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/headless/scenario/Comparison.h"

using frontend::Comparison;

namespace {

// Dereferences the parse result unchecked, so op must be a valid operator.
bool holds(const char* op, double actual, double expected, bool floatingPoint) {
    return Comparison::parse(op)->numbers(actual, expected, floatingPoint);
}

TEST(Comparison, FloatsEqualWithinFloatPrecisionIntsExactly) {
    // The stored float of 0.1 is not the double 0.1; a script writing 0.1 means it.
    EXPECT_TRUE(holds("==", 0.1f, 0.1, true));
    // Widened to double, 0.1f is about 0.1000000015. Compared plainly, != would hold and <= would
    // not, so these operators need the same tolerance as ==.
    EXPECT_FALSE(holds("!=", 0.1f, 0.1, true));
    EXPECT_FALSE(holds("<", 0.1f, 0.1, true));
    EXPECT_TRUE(holds("<=", 0.1f, 0.1, true));
    EXPECT_TRUE(holds("==", 0.1f + 0.2f, 0.3, true));
    EXPECT_TRUE(holds("==", 1.0f / 3.0f, 0.33333334, true));
    // The gap is about 3.4e-7, more than ten float steps at this size, so it counts as a real
    // difference.
    EXPECT_FALSE(holds("==", 1.0f / 3.0f, 0.333333, true));
    EXPECT_TRUE(holds("==", 100000.5f, 100000.5, true));
    // Floats near 100000 lie about 0.008 apart, so 0.1 is well beyond rounding.
    EXPECT_FALSE(holds("==", 100000.5f, 100000.6, true));
    // Whole numbers are never rounded into each other.
    EXPECT_FALSE(holds("==", 2147483647, 2147483646, false));
    EXPECT_TRUE(holds(">", 5, 4.5, false));
}

// A tolerance scaled by the larger operand would be infinite here and let infinity equal 5.
TEST(Comparison, AnInfinityEqualsOnlyItself) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(holds("==", inf, 5.0, true));
    EXPECT_FALSE(holds("==", -inf, 1e30, true));
    EXPECT_FALSE(holds("==", 5.0, inf, true));
    EXPECT_TRUE(holds("!=", inf, 5.0, true));
    EXPECT_TRUE(holds("==", inf, inf, true));
    EXPECT_FALSE(holds("==", inf, -inf, true));
    EXPECT_TRUE(holds(">", inf, 1e30, true));
}

TEST(Comparison, NanEqualsNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Rules out computing <= as the opposite of >, which would come out true for NaN.
    for (const char* op : {"==", "<", "<=", ">", ">="}) EXPECT_FALSE(holds(op, nan, 0.0, true)) << op;
    EXPECT_TRUE(holds("!=", nan, 0.0, true));
}

TEST(Comparison, EveryOperatorOnNumbersAndTexts) {
    struct Row {
        const char* op;
        bool less, equal, greater;  // outcome for actual < / == / > expected
    };
    const Row rows[] = {
        {"==", false, true, false}, {"!=", true, false, true},  {"<", true, false, false},
        {"<=", true, true, false},  {">", false, false, true}, {">=", false, true, true},
    };
    // Actual values 1, 2 and 3 against 2, and a, b and c against b, give the three columns in
    // order.
    for (const Row& r : rows) {
        const Comparison c = *Comparison::parse(r.op);
        EXPECT_EQ(c.numbers(1, 2, false), r.less) << r.op;
        EXPECT_EQ(c.numbers(2, 2, false), r.equal) << r.op;
        EXPECT_EQ(c.numbers(3, 2, false), r.greater) << r.op;
        EXPECT_EQ(c.texts("a", "b"), r.less) << r.op;
        EXPECT_EQ(c.texts("b", "b"), r.equal) << r.op;
        EXPECT_EQ(c.texts("c", "b"), r.greater) << r.op;
        EXPECT_EQ(c.symbol(), r.op);
    }
    EXPECT_FALSE(Comparison::parse("="));
    EXPECT_FALSE(Comparison::parse("=<"));
}

}  // namespace

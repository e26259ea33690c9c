/*
 * Checks how a Value converts to a number or a bool, and how it prints. Both tests run a table of
 * values: the first expects a conversion either to succeed exactly or to be refused with the
 * output untouched, the second compares the printed text. Object and component values print as
 * paths, so that test first builds a small hierarchy.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "engine/core/Value.h"

using namespace engine;

namespace {
class ValueTest : public coretest::CoreFixture {};
}  // namespace

TEST_F(ValueTest, NumbersConvertOnlyWhenNothingIsLost) {
    struct Case {
        Value v;
        bool asInt;
        int32_t i;
        bool asFloat;
        float f;
        bool asBool;
        bool b;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A float becomes an int only if it is whole and in range: 7.0 does, 7.5 does not, and 3.0e9
    // exceeds the int32 limit of 2147483647. Floats never become bools, and text is not parsed, so
    // "3" converts to nothing.
    const Case cases[] = {
        {int32_t{-4}, true, -4, true, -4.0f, true, true},
        {int32_t{0}, true, 0, true, 0.0f, true, false},
        {7.0f, true, 7, true, 7.0f, false, false},
        {7.5f, false, 0, true, 7.5f, false, false},
        {-0.25f, false, 0, true, -0.25f, false, false},
        {3.0e9f, false, 0, true, 3.0e9f, false, false},
        {nan, false, 0, true, nan, false, false},
        {true, true, 1, true, 1.0f, true, true},
        {std::string("3"), false, 0, false, 0.0f, false, false},
        {Value{}, false, 0, false, 0.0f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(valueToString(c.v));
        // Sentinels: a refused conversion must leave its output alone.
        int32_t i = -99;
        float f = -99.0f;
        // Starts as the opposite of the expected result, so both a missing write and an unwanted
        // one are noticed.
        bool b = !c.b;
        EXPECT_EQ(valueToInt(c.v, i), c.asInt);
        EXPECT_EQ(i, c.asInt ? c.i : -99);
        EXPECT_EQ(valueToFloat(c.v, f), c.asFloat);
        // NaN is not equal to itself, so it needs its own test.
        EXPECT_TRUE(std::isnan(c.f) ? std::isnan(f) : f == (c.asFloat ? c.f : -99.0f)) << f;
        EXPECT_EQ(valueToBool(c.v, b), c.asBool);
        EXPECT_EQ(b, c.asBool ? c.b : !c.b);
    }
}

TEST_F(ValueTest, TextFormOfEveryKind) {
    GameObject* parent = make("Yard");
    GameObject* crate = make("Crate", parent);
    Component* onCrate = probe(crate, "c");
    auto loose = Component::make<coretest::Probe>();  // belongs to no object
    struct Case {
        Value v;
        std::string text;
    };
    // The casts give a null pointer its kind, since a bare nullptr would not say object or
    // component. Both kinds print the same as an empty Value.
    const Case cases[] = {
        {Value{}, "null"},
        {int32_t{42}, "42"},
        {2.5f, "2.5"},
        {false, "false"},
        {std::string("hi"), "\"hi\""},
        {glm::vec2(1, 2), "(1, 2)"},
        {glm::vec3(1, 2, 3), "(1, 2, 3)"},
        {glm::vec4(1, 2, 3, 4), "(1, 2, 3, 4)"},
        {crate, "object /Yard/Crate"},
        {static_cast<GameObject*>(nullptr), "null"},
        {onCrate, "component on /Yard/Crate"},
        {static_cast<Component*>(nullptr), "null"},
        {static_cast<Component*>(loose.get()), "component on no object"},
    };
    for (const Case& c : cases) EXPECT_EQ(valueToString(c.v), c.text);
}

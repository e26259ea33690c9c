#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow/OV_LevelSelection.h"

namespace {

using Names = std::vector<std::string>;
using Order = std::vector<size_t>;

TEST(OV_LevelSelectionTest, ButtonsRunInTheOrderOfTheirNumbers) {
    struct Case {
        Names names;
        Order order;
    };
    const Case cases[] = {
        {{"10", "2", "1"}, {2, 1, 0}},
        {{"1", "2", "3", "4", "5", "6"}, {0, 1, 2, 3, 4, 5}},
        // Equal numbers keep the order they were found in.
        {{"3", "1", "3"}, {1, 0, 2}},
        // A name that is not a number has no level to start.
        {{"2", "Back", "1", "1a", ""}, {2, 0}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(game::OV_LevelSelection::orderByNumber(c.names), c.order) << ::testing::PrintToString(c.names);
    }
}

}  // namespace

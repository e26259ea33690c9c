/*
 * Sets fill amounts on an Image that belongs to no object and reads them back, with infinity held
 * to 1 and NaN turned into 0.
 */
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Image.h"

using namespace engine;

TEST(Image, FillAmountStaysWithinZeroAndOne) {
    struct Case {
        float set, expected;
    };
    const std::vector<Case> cases = {
        {0.4f, 0.4f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {-0.5f, 0.0f}, {2.0f, 1.0f},
        {std::numeric_limits<float>::infinity(), 1.0f}, {std::nanf(""), 0.0f},
    };
    Image image;
    for (const auto& c : cases) {
        image.setFillAmount(c.set);
        EXPECT_EQ(image.fillAmount(), c.expected) << "set " << c.set;
    }
}

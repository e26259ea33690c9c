/*
 * Exercises a slider's value rules: fitting to bounds, rounding to whole numbers, silence when
 * nothing changed, passing values to bound operations and refusing a player's drag. Each test gets
 * its own slider from SliderTest, whose listener appends every notified value to heard, so a test
 * can check the whole history of notifications and not just the last value.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/ui/Slider.h"
#include "UiTestFixture.h"

using namespace engine;
using uitest::calls;

namespace {

struct SliderTest : uitest::UiTest {
    // The UiTest base is constructed before these members, so the UI types are registered and the
    // runtime exists by the time the object is created.
    GameObject* object = GameObject::create("Throttle");
    Slider* slider = object->addComponent<Slider>();
    std::vector<float> heard;
    SliderTest() { slider->onValueChanged.addListener([this](float v) { heard.push_back(v); }); }
};

struct FitCase {
    float min, max;
    bool whole;
    float requested, expected;
};

}  // namespace

TEST_F(SliderTest, ValueStaysWithinTheBoundsAndWholeWhenAsked) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Rounding comes before clamping, which the last row depends on: 0.6 rounds to 1 and is then
    // clamped to 0.7. Clamping first would leave 1, outside the bounds.
    const std::vector<FitCase> cases = {
        {0, 1, false, 0.25f, 0.25f},
        {0, 1, false, -3, 0},
        {0, 1, false, 7, 1},
        {0, 100, false, inf, 100},
        {0, 100, false, -inf, 0},
        {10, 20, false, std::nanf(""), 10},  // a ratio over a zero length reads as the lower bound
        {20, 10, false, 25, 20},             // reversed bounds still bound
        {20, 10, false, 5, 10},
        {0, 10, true, 3.4f, 3},
        {0, 10, true, 3.5f, 4},
        {0, 10, true, 12.6f, 10},
        {0.5f, 0.7f, true, 0.6f, 0.7f},  // fractional bounds win over wholeness
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << "] whole " << c.whole << " <- "
                                        << c.requested);
        // One slider serves all rows, so bounds and wholeness are set before each request; the row
        // would otherwise be judged by its predecessor's settings.
        slider->setMinValue(c.min);
        slider->setMaxValue(c.max);
        slider->setWholeNumbers(c.whole);
        slider->setValue(c.requested);
        EXPECT_EQ(slider->value(), c.expected);
    }
}

TEST_F(SliderTest, NotifiesOnlyWhenTheValueActuallyChanges) {
    slider->setMaxValue(10);
    slider->setValue(4);
    slider->setValue(4);
    slider->setValue(10);
    slider->setValue(15);  // clamps to the value it already has
    slider->setWholeNumbers(true);
    slider->setValue(9.8f);  // rounds to the value it already has
    // Five sets give two entries: the second 4, the clamped 15 and the rounded 9.8 all end at the
    // value already held.
    EXPECT_EQ(heard, (std::vector<float>{4, 10}));
}

TEST_F(SliderTest, QuietChangesFitTheValueWithoutTellingAnyone) {
    slider->setMaxValue(10);
    slider->setValueWithoutNotify(7.5f);
    // Changing a bound refits the stored value at once: 7.5 becomes 5 here, and raising the
    // minimum to 3 later lifts 2 to 3.
    slider->setMaxValue(5);
    EXPECT_EQ(slider->value(), 5);
    slider->setValueWithoutNotify(2.4f);
    slider->setWholeNumbers(true);
    EXPECT_EQ(slider->value(), 2);
    slider->setMinValue(3);
    EXPECT_EQ(slider->value(), 3);
    slider->setMinValue(std::nanf(""));  // ignored rather than unbounding the slider
    EXPECT_EQ(slider->minValue(), 3);
    EXPECT_TRUE(heard.empty());
}

TEST_F(SliderTest, BindingWithoutItsOwnArgumentReceivesTheNewValue) {
    GameObject* target = GameObject::create("Target");
    target->addComponent<uitest::Probe>();
    // Both bindings leave their argument empty: SetRatio takes a float and gets the slider's
    // value, while Ping takes nothing. They run in list order.
    slider->onValueChanged.persistent = {Binding{target, "UiTestProbe.SetRatio", {}},
                                         Binding{target, "UiTestProbe.Ping", {}}};
    slider->setValue(0.75f);
    EXPECT_EQ(calls(), (std::vector<std::string>{"ratio 0.75", "ping"}));
}

TEST_F(SliderTest, PlayerDragIsRefusedUnlessUsable) {
    slider->interactable = false;
    EXPECT_FALSE(slider->drag(0.5f));
    slider->setValue(0.25f);  // code still moves it
    slider->interactable = true;
    EXPECT_TRUE(slider->drag(0.5f));
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.5f}));
}

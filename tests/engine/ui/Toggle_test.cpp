/*
 * Checks that a toggle reports only real changes of state and that a press flips it only while it
 * is usable; heard keeps the reported states in order.
 */
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "UiTestFixture.h"

using namespace engine;

namespace {
struct ToggleTest : uitest::UiTest {
    GameObject* object = GameObject::create("Sound");
    Toggle* toggle = object->addComponent<Toggle>();
    std::vector<bool> heard;
    ToggleTest() { toggle->onValueChanged.addListener([this](bool on) { heard.push_back(on); }); }
};
}  // namespace

TEST_F(ToggleTest, NotifiesOnlyRealChangesAndQuietSetsStayQuiet) {
    toggle->setIsOn(false);
    toggle->setIsOn(true);
    toggle->setIsOn(true);
    toggle->setIsOnWithoutNotify(false);
    // Silent because the quiet set above already turned it off.
    toggle->setIsOn(false);
    EXPECT_EQ(heard, std::vector<bool>{true});
}

TEST_F(ToggleTest, PressFlipsOnlyWhileUsable) {
    EXPECT_TRUE(toggle->press());
    // The group sits on the toggle's own object and blocks the press without the toggle's settings
    // being touched.
    object->addComponent<CanvasGroup>()->interactable = false;
    EXPECT_FALSE(toggle->press());
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(heard, std::vector<bool>{true});
}

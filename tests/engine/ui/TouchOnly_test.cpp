/*
 * Switches the input device back and forth and checks that a touch-only control disappears for
 * keyboard and gamepad and returns for the pointer, in looks and in use alike.
 */
#include "engine/ui/TouchOnly.h"

#include "UiTestFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

using namespace engine;

using TouchOnlyTest = uitest::UiTest;

TEST_F(TouchOnlyTest, ThePedalGoesForKeysAndPadAndComesBackForTouch) {
    GameObject* pedal = GameObject::create("GasPedal");
    auto* button = pedal->addComponent<Button>();
    auto* touch = pedal->addComponent<TouchOnly>();
    Input& in = rt_.service<Input>();
    rt_.tick(0.1f);
    EXPECT_TRUE(touch->shown()) << "before any input it shows";
    EXPECT_TRUE(button->isUsable());

    struct Step {
        Input::Device device;
        bool shown;
    };
    // A pointer step follows each hiding step, so both the keyboard and the gamepad have to hide a
    // pedal that was showing.
    for (const Step& s : {Step{Input::Device::Keyboard, false}, Step{Input::Device::Pointer, true},
                          Step{Input::Device::Gamepad, false}, Step{Input::Device::Pointer, true}}) {
        in.useDevice(s.device);
        rt_.tick(0.1f);
        EXPECT_EQ(touch->shown(), s.shown);
        EXPECT_EQ(button->isUsable(), s.shown) << "out of sight is out of reach";
        // Hiding works through group alpha and raycasts, not through the object's active flag.
        EXPECT_EQ(CanvasGroup::groupAlpha(*pedal), s.shown ? 1.0f : 0.0f);
        EXPECT_EQ(CanvasGroup::groupsAllowRaycasts(*pedal), s.shown);
    }
    EXPECT_TRUE(pedal->activeSelf()) << "the game's own show and hide stay its own";
}

/*
 * Covers the way from a key or window event to what game code reads: key names, on-screen hints
 * that follow rebinding, the Input service, and the InputFeeder that turns window events into
 * Input calls. A frame runs in a fixed order: beginFrame ends the last frame's presses and mouse
 * movement, then new input is set, then settle moves the eased axes on by the frame's length. Held
 * keys and held axes carry over from frame to frame until released.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/input/KeyHint.h"
#include "engine/render/InputFeeder.h"

using namespace engine;

// The loop tries each value from 1 up to Count, so a new key whose name does not read back fails
// here. In the table, several spellings may lead to one key, as + and = do, and None reads as no
// key at all.
TEST(KeyCode, NamesReadBackAndHintsAcceptTheUsualSpellings) {
    for (int k = 1; k < int(KeyCode::Count); ++k) {
        const auto key = static_cast<KeyCode>(k);
        EXPECT_EQ(keyFromName(keyName(key)), key) << keyName(key);
    }
    struct Case {
        const char* name;
        std::optional<KeyCode> key;
    };
    for (const Case& c : {Case{"e", KeyCode::E}, Case{"ENTER", KeyCode::Return}, Case{"Esc", KeyCode::Escape},
                          Case{"ctrl", KeyCode::LeftControl}, Case{"1", KeyCode::Alpha1}, Case{"Alpha1", KeyCode::Alpha1},
                          Case{"-", KeyCode::Minus}, Case{"+", KeyCode::Plus}, Case{"=", KeyCode::Plus},
                          Case{"None", std::nullopt}, Case{"", std::nullopt}, Case{"Hyper", std::nullopt}}) {
        EXPECT_EQ(keyFromName(c.name), c.key) << c.name;
    }
}

// A hint names the key an action was declared with, not the key it is on now. With E moved to Q,
// the hint E shows Q on a keyboard and X on a pad, and presses Q in both cases. G has no pad
// button, so its chip is empty there though the key still works. Esc was not declared and keeps
// its own key, and an unknown name is shown as written on a keyboard but presses nothing.
TEST(KeyHint, ChipsShowTheBoundKeyOrThePadButtonOfTheirAction) {
    KeyBindings b;
    b.declare({KeyCode::E, KeyCode::F, KeyCode::Return, KeyCode::G});
    ASSERT_EQ(b.bind(KeyCode::E, KeyCode::Q).refusal, KeyBindings::Refusal::None);
    ASSERT_EQ(b.bind(KeyCode::Return, KeyCode::LeftShift).refusal, KeyBindings::Refusal::None);
    struct HintCase {
        const char* hint;
        bool pad;
        const char* shown;
        KeyCode presses;
    };
    for (const HintCase& c : {HintCase{"E", false, "Q", KeyCode::Q}, HintCase{"e", true, "X", KeyCode::Q},
                              HintCase{"Enter", false, "Shift", KeyCode::LeftShift},
                              HintCase{"Enter", true, "Start", KeyCode::LeftShift},
                              HintCase{"F", false, "F", KeyCode::F}, HintCase{"Esc", false, "Esc", KeyCode::Escape},
                              HintCase{"Esc", true, "B", KeyCode::Escape}, HintCase{"G", true, "", KeyCode::G},
                              HintCase{"Hyper", false, "Hyper", KeyCode::None}, HintCase{"Hyper", true, "", KeyCode::None}}) {
        EXPECT_EQ(KeyHint::shown(c.hint, &b, c.pad), c.shown) << c.hint << (c.pad ? " on a pad" : "");
        EXPECT_EQ(KeyHint::key(c.hint, &b), c.presses) << c.hint;
    }
    // Without bindings a hint shows its own key.
    EXPECT_EQ(KeyHint::shown("E", nullptr, false), "E");
    // Q is already held by the action declared as E, and the answer names that action's declared
    // key.
    EXPECT_EQ(b.bind(KeyCode::F, KeyCode::Q).takenBy, KeyCode::E);
    // The first argument must be a declared key. Q is only where E's action sits now, so it cannot
    // be used to find that action.
    EXPECT_EQ(b.bind(KeyCode::Q, KeyCode::Z).refusal, KeyBindings::Refusal::Reserved) << "Q is no action";
}

namespace {
class InputTest : public rendertest::RuntimeTest {
protected:
    // The runtime belongs to the base class, which is built first, so it is ready when this
    // reference is bound.
    Input& in = rt.service<Input>();
    // Runs one whole frame. Keys that are not listed keep their state, so an empty list means a
    // frame in which held keys stay held.
    void frame(std::initializer_list<std::pair<KeyCode, bool>> keys, float seconds = 0.1f) {
        in.beginFrame();
        for (auto [k, down] : keys) in.setKey(k, down);
        in.settle(seconds);
    }
};
}  // namespace

TEST_F(InputTest, KeyPressesAndReleasesLastOneFrame) {
    frame({{KeyCode::Space, true}});
    EXPECT_TRUE(in.getKeyDown(KeyCode::Space));
    EXPECT_TRUE(in.getButtonDown("Jump"));
    frame({{KeyCode::Space, true}});  // the window repeats a held key
    EXPECT_FALSE(in.getKeyDown(KeyCode::Space));
    EXPECT_TRUE(in.getKey(KeyCode::Space));
    frame({{KeyCode::Space, false}});
    EXPECT_TRUE(in.getKeyUp(KeyCode::Space));
    EXPECT_FALSE(in.getButton("Jump"));
    frame({});
    EXPECT_FALSE(in.getKeyUp(KeyCode::Space));

    // Mouse buttons travel as key codes, so Mouse2 answers to button 2; a number with no button
    // behind it reads as not pressed.
    frame({{KeyCode::Mouse2, true}, {KeyCode::LeftAlt, true}, {KeyCode::Escape, true}});
    EXPECT_TRUE(in.getMouseButton(2));
    EXPECT_TRUE(in.getMouseButtonDown(2));
    EXPECT_FALSE(in.getMouseButton(7));
    EXPECT_TRUE(in.backKeyHeld());
    EXPECT_TRUE(in.getButton("Cancel"));
}

// Easing runs at 3 per second: 0.1 s gives 0.3, and 0.3 s more would give 1.2 but stops at 1. On
// reversal the value drops to zero first, so 0.1 s later it is -0.3, where easing on from 1 would
// give 0.7.
TEST_F(InputTest, KeyAxesEaseInSnapThroughZeroAndReadRawAtOnce) {
    frame({{KeyCode::W, true}}, 0.1f);
    EXPECT_NEAR(in.getAxis("Vertical"), 0.3f, 1e-5f);
    EXPECT_EQ(in.getAxisRaw("Vertical"), 1.0f);
    frame({}, 0.3f);
    EXPECT_EQ(in.getAxis("Vertical"), 1.0f);
    frame({{KeyCode::W, false}, {KeyCode::DownArrow, true}}, 0.1f);
    EXPECT_NEAR(in.getAxis("Vertical"), -0.3f, 1e-5f) << "turning round starts from rest";
    frame({{KeyCode::DownArrow, false}}, 1.0f);
    EXPECT_EQ(in.getAxis("Vertical"), 0.0f);
    frame({{KeyCode::A, true}, {KeyCode::D, true}}, 1.0f);
    EXPECT_EQ(in.getAxis("Horizontal"), 0.0f) << "both ways at once cancel";
}

// Stick values can be read at once, without a settle, and a NaN from the device reads as rest.
TEST_F(InputTest, SticksMouseAndHeldAxes) {
    in.setPadAxis(Input::PadAxis::LeftY, 0.1f);
    EXPECT_EQ(in.getAxis("Vertical"), 0.0f) << "inside the dead zone";
    in.setPadAxis(Input::PadAxis::LeftY, -1.0f);
    EXPECT_EQ(in.getAxis("Vertical"), -1.0f);
    in.setPadAxis(Input::PadAxis::LeftY, std::nanf(""));
    EXPECT_EQ(in.getAxis("Vertical"), 0.0f);

    // Mouse movement and scroll are both scaled by 0.1: 30 becomes 3 and 2 becomes 0.2.
    in.beginFrame();
    in.addMouseMotion({30, -10});
    in.addScroll(2);
    EXPECT_FLOAT_EQ(in.getAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(in.getAxis("Mouse Y"), -1.0f);
    EXPECT_FLOAT_EQ(in.getAxis("Mouse ScrollWheel"), 0.2f);
    in.beginFrame();
    EXPECT_EQ(in.getAxis("Mouse X"), 0.0f) << "movement belongs to its frame";

    // The hold is set before the next beginFrame and has to outlast it. Once it is released the
    // raw axis reads 1, because W is still down.
    in.holdAxis("Vertical", 0.5f);
    in.holdAxis("Mouse X", -2.0f);
    frame({{KeyCode::W, true}});
    EXPECT_EQ(in.getAxis("Vertical"), 0.5f) << "a held axis wins over the keys";
    EXPECT_EQ(in.getAxisRaw("Mouse X"), -2.0f);
    in.releaseAxis("Vertical");
    EXPECT_EQ(in.getAxisRaw("Vertical"), 1.0f);
}

// Sensitivity multiplies both look axes and inversion flips only Mouse Y: 30 * 0.1 * 2 = 6 across,
// and -10 * 0.1 * -2 = 2 up and down.
TEST_F(InputTest, TheLookFollowsSensitivityAndInversionWhateverMovesIt) {
    in.setLookSensitivity(2.0f);
    in.setInvertLook(true);
    in.beginFrame();
    in.addMouseMotion({30, -10});
    EXPECT_FLOAT_EQ(in.getAxis("Mouse X"), 6.0f);
    EXPECT_FLOAT_EQ(in.getAxis("Mouse Y"), 2.0f) << "up looks down";
    in.beginFrame();
    in.setPadAxis(Input::PadAxis::RightX, 1.0f);
    // A stick gives a turning rate, not a distance, so its look depends on the frame time passed
    // here.
    in.settle(0.1f);
    EXPECT_FLOAT_EQ(in.getAxis("Mouse X"), 2.0f * 15.0f * 0.1f) << "the right stick too";
    in.setPadAxis(Input::PadAxis::RightX, 0.0f);
    in.holdAxis("Mouse Y", 1.0f);
    EXPECT_FLOAT_EQ(in.getAxisRaw("Mouse Y"), -2.0f) << "and a scenario's hand on the mouse";
    in.releaseAll();
    // A NaN compares false with both limits and would slip through a plain clamp, so it has to
    // fall back to 1, while 100 is cut to 10.
    in.setLookSensitivity(std::nanf(""));
    EXPECT_EQ(in.lookSensitivity(), 1.0f);
    in.setLookSensitivity(100.0f);
    EXPECT_EQ(in.lookSensitivity(), 10.0f);
    EXPECT_EQ(in.getAxis("Mouse ScrollWheel"), 0.0f) << "the wheel is no look";
}

TEST_F(InputTest, UnknownNamesReadAsNothingWithOneWarning) {
    rendertest::Warnings warnings;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(in.getAxis("Throttle"), 0.0f);
        EXPECT_FALSE(in.getButton("Fire9"));
    }
    EXPECT_EQ(warnings.count("Throttle"), 1u);
    EXPECT_EQ(warnings.count("Fire9"), 1u);
    in.holdAxis("Throttle", 0.7f);
    EXPECT_FLOAT_EQ(in.getAxis("Throttle"), 0.7f) << "a scenario may hold an axis of its own";
}

// The last argument of feed says whether the player is typing: presses are then held back but
// releases are not. Window rows count from the top, so row 20 of 600 becomes 600 - 20 = 580.
TEST_F(InputTest, FeederFlipsThePointerAndKeepsTypingFromTheGame) {
    const InputFeeder feeder;
    auto event = [](WindowEvent::Type t, KeyCode k = KeyCode::None, bool down = false) {
        WindowEvent e;
        e.type = t;
        e.key = k;
        e.down = down;
        return e;
    };
    WindowEvent moved = event(WindowEvent::Type::MouseMove);
    moved.position = {100, 20};
    moved.motion = {5, 0};
    in.beginFrame();
    feeder.feed(in, {moved, event(WindowEvent::Type::Key, KeyCode::W, true)}, {800, 600}, true);
    EXPECT_EQ(in.mousePosition(), glm::vec2(100, 580)) << "game code counts from the bottom";
    EXPECT_FALSE(in.getKey(KeyCode::W)) << "a key typed into a field does not drive the truck";

    feeder.feed(in, {event(WindowEvent::Type::Key, KeyCode::W, true)}, {800, 600}, false);
    EXPECT_TRUE(in.getKey(KeyCode::W));
    feeder.feed(in, {event(WindowEvent::Type::Key, KeyCode::W, false)}, {800, 600}, true);
    EXPECT_FALSE(in.getKey(KeyCode::W)) << "releases always pass, so no key sticks";

    feeder.feed(in, {event(WindowEvent::Type::Key, KeyCode::D, true), event(WindowEvent::Type::MouseButton, KeyCode::Mouse0, true)},
                {800, 600}, false);
    // A window without focus may not hear of later releases, so losing it must let go of keys and
    // mouse buttons alike.
    feeder.feed(in, {event(WindowEvent::Type::FocusLost)}, {800, 600}, false);
    EXPECT_FALSE(in.getKey(KeyCode::D));
    EXPECT_FALSE(in.getMouseButton(0));
}

TEST_F(InputTest, TheLastDeviceIsWhateverPressedLast) {
    const InputFeeder feeder;
    auto event = [](WindowEvent::Type t, KeyCode k = KeyCode::None, bool down = false, bool fromPad = false) {
        WindowEvent e;
        e.type = t;
        e.key = k;
        e.down = down;
        e.fromPad = fromPad;
        return e;
    };
    WindowEvent moved = event(WindowEvent::Type::MouseMove);
    moved.motion = {40, 0};
    WindowEvent drift = event(WindowEvent::Type::PadAxis);
    drift.value = 0.3f;
    WindowEvent push = drift;
    push.value = 0.9f;
    using D = Input::Device;
    struct Step {
        WindowEvent e;
        D device;
        const char* what;
    };
    // The steps share one Input and build on each other: an event that presses nothing is expected
    // to leave the device of the step before. W goes down in the second step so that its release
    // can come after the pad was used. The two stick values, 0.3 and 0.9, lie on either side of
    // the push that counts.
    const Step steps[] = {
        {moved, D::Unknown, "moving the mouse is not using it: it turns the camera"},
        {event(WindowEvent::Type::Key, KeyCode::W, true), D::Keyboard, "a key"},
        {event(WindowEvent::Type::MouseButton, KeyCode::Mouse0, true), D::Pointer, "a click or a touch"},
        {event(WindowEvent::Type::MouseButton, KeyCode::Mouse0, false), D::Pointer, "a release presses nothing"},
        {event(WindowEvent::Type::Key, KeyCode::Space, true, true), D::Gamepad, "a pad button fed as a key"},
        {event(WindowEvent::Type::Key, KeyCode::W, false), D::Gamepad, "releasing the held key"},
        {event(WindowEvent::Type::MouseButton, KeyCode::Mouse1, true), D::Pointer, "another mouse button"},
        {drift, D::Pointer, "a resting stick's drift"},
        {push, D::Gamepad, "a firm push of a stick"},
    };
    for (const Step& s : steps) {
        in.beginFrame();
        feeder.feed(in, {s.e}, {800, 600}, false);
        EXPECT_EQ(in.lastDevice(), s.device) << s.what;
    }
}

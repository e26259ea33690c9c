#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/Registry.h"
#include "engine/input/KeyBindings.h"
#include "engine/input/KeyCode.h"

namespace engine {

// The player's input of one run (a process-wide service). Game code reads it as the
// engine the game was written for offers it: named axes, keys, mouse buttons and
// virtual buttons. The window front end feeds it from the keyboard, mouse and
// gamepad; a scenario holds axes at fixed values instead.
//
// Axes: "Horizontal" and "Vertical" (A/D, W/S, the arrow keys and the left stick;
// keys ease towards their value at 3 units per second and snap back through zero,
// the stick is taken as it is), "Mouse X" and "Mouse Y" (mouse movement of the frame,
// 0.1 per pixel, plus the right stick), "Mouse ScrollWheel" (0.1 per wheel notch).
// Virtual buttons: "Fire1" (left mouse, Left Control), "Jump" (Space), "Submit"
// (Return, Space), "Cancel" (Escape). Escape is also the Android back key.
//
// The player's settings shape what the game reads: the movement keys and the jump, run
// and fire keys follow the key bindings (the arrow keys always move too), and the mouse
// look ("Mouse X", "Mouse Y", whether a mouse, the right stick or a scenario moves it)
// is scaled by the look sensitivity, "Mouse Y" turned round when the look is inverted.
//
// A frame of feeding: beginFrame (forgets the last frame's presses and movement),
// the events of the frame, then settle (eases the key axes by the frame's time).
//
// The device the player last used is what the last press came from: a mouse button or
// a touch (Pointer), a key (Keyboard), a pad button or a firm push of a stick
// (Gamepad). Pointer movement alone does not count: the mouse also turns the camera.
// Nothing has been used yet while it reads Unknown.
class Input {
public:
    enum class PadAxis { LeftX, LeftY, RightX, RightY, Count };
    enum class Device { Unknown, Pointer, Keyboard, Gamepad };

    static Input& current();

    // Reading. An unknown axis or button name reads as 0 / not held, with one warning.
    float getAxis(std::string_view name) const;
    float getAxisRaw(std::string_view name) const;
    bool getKey(KeyCode key) const;
    // The key that stands for `action` now is held (see KeyBindings).
    bool getAction(KeyCode action) const { return getKey(bindings_.bound(action)); }
    bool getKeyDown(KeyCode key) const;
    bool getKeyUp(KeyCode key) const;
    // 0 left, 1 right, 2 middle.
    bool getMouseButton(int button) const;
    bool getMouseButtonDown(int button) const;
    bool getMouseButtonUp(int button) const;
    bool getButton(std::string_view name) const;
    bool getButtonDown(std::string_view name) const;
    bool getButtonUp(std::string_view name) const;
    // Window pixels, origin at the bottom-left corner.
    glm::vec2 mousePosition() const { return mousePosition_; }
    // The window's size in the pixels the pointer is measured in; the window front end
    // sets it, headless runs keep the 1920×1080 reference.
    glm::vec2 screenSize() const { return screenSize_; }
    void setScreenSize(glm::vec2 pixels) { screenSize_ = pixels; }
    bool backKeyHeld() const { return getKey(KeyCode::Escape); }
    bool anyKeyDown() const;
    Device lastDevice() const { return lastDevice_; }

    // Feeding (the window front end).
    void beginFrame();
    // A press of a key names the keyboard, of a mouse button the pointer; a front end
    // feeding a pad button as a key says so after with useDevice(Gamepad).
    void setKey(KeyCode key, bool down);
    void useDevice(Device device) { lastDevice_ = device; }
    void setMousePosition(glm::vec2 position) { mousePosition_ = position; }
    void addMouseMotion(glm::vec2 pixels) { mouseMotion_ += pixels; }
    void addScroll(float notches) { scroll_ += notches; }
    // Stick positions in -1..1 (+Y up); a small dead zone is removed here.
    void setPadAxis(PadAxis axis, float value);
    void settle(float realSeconds);

    // Scenarios: the axis reads `value` (raw and eased) until held again or released.
    void holdAxis(std::string_view name, float value);
    void releaseAxis(std::string_view name);
    void releaseAll();

    static bool isAxisName(std::string_view name);

    KeyBindings& bindings() { return bindings_; }
    const KeyBindings& bindings() const { return bindings_; }
    float lookSensitivity() const { return lookSensitivity_; }
    // Clamped to 0.1..10; anything that is not a number counts as 1.
    void setLookSensitivity(float scale);
    bool invertLook() const { return invertLook_; }
    void setInvertLook(bool invert) { invertLook_ = invert; }

    static void reflect(TypeBuilder<Input>& b);

private:
    struct KeyState {
        bool held = false;
        bool down = false;
        bool up = false;
    };
    const KeyState& state(KeyCode key) const;
    float keyTarget(std::string_view axis) const;
    float padValue(std::string_view axis) const;
    bool anyOf(std::string_view button, bool KeyState::*flag) const;
    void warnUnknown(std::string_view kind, std::string_view name) const;

    std::array<KeyState, static_cast<size_t>(KeyCode::Count)> keys_{};
    std::array<float, static_cast<size_t>(PadAxis::Count)> pad_{};
    std::map<std::string, float, std::less<>> held_;
    float easedHorizontal_ = 0.0f;
    float easedVertical_ = 0.0f;
    glm::vec2 mousePosition_{0.0f};
    glm::vec2 screenSize_{1920.0f, 1080.0f};
    glm::vec2 mouseMotion_{0.0f};
    float scroll_ = 0.0f;
    float lastFrameSeconds_ = 1.0f / 60.0f;
    Device lastDevice_ = Device::Unknown;
    KeyBindings bindings_;
    float lookSensitivity_ = 1.0f;
    bool invertLook_ = false;
    mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace engine

/*
 * Turns key, mouse and stick events into the named axes and buttons that game code polls. Events
 * set flags per key, add up mouse movement and store rescaled stick positions; the reads combine
 * these on demand, and the two key axes alone carry an eased value from frame to frame. Clearing
 * the frame after its events would wipe its presses, and reading before settle gives the previous
 * frame's eased axes. A value held for an axis replaces the devices in both the raw and the eased
 * read.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

constexpr float kKeySensitivity = 3.0f;  // units per second towards a held key's value
constexpr float kKeyGravity = 3.0f;      // units per second back to rest
constexpr float kMousePerPixel = 0.1f;
constexpr float kScrollPerNotch = 0.1f;
constexpr float kStickDeadZone = 0.19f;
constexpr float kRightStickRate = 15.0f;  // "Mouse X/Y" units per second at full tilt
constexpr float kFirmPush = 0.5f;  // of a stick's live range: a player's push, not a resting stick's drift

struct ButtonKeys {
    std::string_view name;
    std::initializer_list<KeyCode> keys;
};

// The keys listed are actions: anyOf looks up the key each is bound to on every read, so moving
// Space moves both "Jump" and "Submit".
const ButtonKeys kButtons[] = {
    {"Fire1", {KeyCode::Mouse0, KeyCode::LeftControl}},
    {"Fire2", {KeyCode::Mouse1, KeyCode::LeftAlt}},
    {"Fire3", {KeyCode::Mouse2, KeyCode::LeftShift}},
    {"Jump", {KeyCode::Space}},
    {"Submit", {KeyCode::Return, KeyCode::Space}},
    {"Cancel", {KeyCode::Escape}},
};

constexpr std::string_view kAxes[] = {"Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel"};

// Moves value by at most one step and lands exactly on the target once it is within reach, so it
// never overshoots. Towards 1 in frames of 0.1 s the step is 0.3: 0, 0.3, 0.6, 0.9, 1.
float easeTowards(float value, float target, float seconds) {
    // Pressing the other way starts from rest, as a player expects of a quick turn.
    if (target != 0.0f && value != 0.0f && (target > 0.0f) != (value > 0.0f)) value = 0.0f;
    const float rate = target == 0.0f ? kKeyGravity : kKeySensitivity;
    const float step = rate * seconds;
    if (std::abs(target - value) <= step) return target;
    return value + (target > value ? step : -step);
}

}  // namespace

Input& Input::current() { return Runtime::current().service<Input>(); }

bool Input::isAxisName(std::string_view name) {
    return std::find(std::begin(kAxes), std::end(kAxes), name) != std::end(kAxes);
}

const Input::KeyState& Input::state(KeyCode key) const {
    const auto i = static_cast<size_t>(key);
    // A code outside the table reads as a key at rest; it is static because a reference to it is
    // returned.
    static const KeyState none;
    return i < keys_.size() ? keys_[i] : none;
}

void Input::warnUnknown(std::string_view kind, std::string_view name) const {
    // insert reports true only for a name not seen before. Axes and buttons share the set, so a
    // name is logged once whichever kind asked first.
    if (warned_.insert(std::string(name)).second) log::warn("input {} '{}' is not defined; it reads as 0", kind, name);
}

float Input::keyTarget(std::string_view axis) const {
    // The action goes through the bindings while the arrow is read directly. Opposite keys cancel:
    // D with LeftArrow gives 1 - 1 = 0.
    auto held = [this](KeyCode action, KeyCode arrow) { return getAction(action) || state(arrow).held; };
    if (axis == "Horizontal") {
        return (held(KeyCode::D, KeyCode::RightArrow) ? 1.0f : 0.0f) - (held(KeyCode::A, KeyCode::LeftArrow) ? 1.0f : 0.0f);
    }
    if (axis == "Vertical") {
        return (held(KeyCode::W, KeyCode::UpArrow) ? 1.0f : 0.0f) - (held(KeyCode::S, KeyCode::DownArrow) ? 1.0f : 0.0f);
    }
    return 0.0f;
}

float Input::padValue(std::string_view axis) const {
    if (axis == "Horizontal") return pad_[size_t(PadAxis::LeftX)];
    if (axis == "Vertical") return pad_[size_t(PadAxis::LeftY)];
    return 0.0f;
}

float Input::getAxisRaw(std::string_view name) const {
    const float look = name == "Mouse X" ? lookSensitivity_
                       : name == "Mouse Y" ? (invertLook_ ? -lookSensitivity_ : lookSensitivity_)
                                           : 1.0f;
    // Look settings apply to held values too: at sensitivity 2 and inverted, "Mouse Y" held at 0.5
    // reads -1.
    if (auto it = held_.find(name); it != held_.end()) return it->second * look;
    if (name == "Horizontal" || name == "Vertical") {
        const float key = keyTarget(name);
        const float pad = padValue(name);
        // The stronger source wins instead of the two adding up, so the axis stays within -1..1.
        // Keys win a tie.
        return std::abs(pad) > std::abs(key) ? pad : key;
    }
    if (name == "Mouse X") {
        // Mouse motion is already the distance of this frame, while the stick gives a rate and
        // needs the frame time. Ten pixels add 1.0; full tilt over 1/60 s adds 15 / 60 = 0.25.
        return look * (mouseMotion_.x * kMousePerPixel + pad_[size_t(PadAxis::RightX)] * kRightStickRate * lastFrameSeconds_);
    }
    if (name == "Mouse Y") {
        return look * (mouseMotion_.y * kMousePerPixel + pad_[size_t(PadAxis::RightY)] * kRightStickRate * lastFrameSeconds_);
    }
    if (name == "Mouse ScrollWheel") return scroll_ * kScrollPerNotch;
    warnUnknown("axis", name);
    return 0.0f;
}

float Input::getAxis(std::string_view name) const {
    // A held axis skips the easing and falls through to getAxisRaw, which returns the held value.
    if (held_.find(name) == held_.end()) {
        if (name == "Horizontal" || name == "Vertical") {
            const float eased = name == "Horizontal" ? easedHorizontal_ : easedVertical_;
            const float pad = padValue(name);
            return std::abs(pad) > std::abs(eased) ? pad : eased;
        }
    }
    return getAxisRaw(name);
}

bool Input::getKey(KeyCode key) const { return state(key).held; }
bool Input::getKeyDown(KeyCode key) const { return state(key).down; }
bool Input::getKeyUp(KeyCode key) const { return state(key).up; }

namespace {
KeyCode mouseKey(int button) {
    switch (button) {
        case 0: return KeyCode::Mouse0;
        case 1: return KeyCode::Mouse1;
        case 2: return KeyCode::Mouse2;
        // None reads as not held, since setKey refuses to change its state.
        default: return KeyCode::None;
    }
}
}  // namespace

bool Input::getMouseButton(int button) const { return getKey(mouseKey(button)); }
bool Input::getMouseButtonDown(int button) const { return getKeyDown(mouseKey(button)); }
bool Input::getMouseButtonUp(int button) const { return getKeyUp(mouseKey(button)); }

// flag selects which of the three states to test, so held, down and up share one search. A known
// button at rest returns false without reaching the warning.
bool Input::anyOf(std::string_view button, bool KeyState::*flag) const {
    for (const ButtonKeys& b : kButtons) {
        if (b.name != button) continue;
        for (KeyCode k : b.keys) {
            if (state(bindings_.bound(k)).*flag) return true;
        }
        return false;
    }
    warnUnknown("button", button);
    return false;
}

bool Input::getButton(std::string_view name) const { return anyOf(name, &KeyState::held); }
bool Input::getButtonDown(std::string_view name) const { return anyOf(name, &KeyState::down); }
bool Input::getButtonUp(std::string_view name) const { return anyOf(name, &KeyState::up); }

bool Input::anyKeyDown() const {
    return std::any_of(keys_.begin(), keys_.end(), [](const KeyState& k) { return k.down; });
}

void Input::beginFrame() {
    // held is kept: it changes only through setKey, so a key that stays down needs no new event.
    // Stick positions persist in the same way.
    for (KeyState& k : keys_) k.down = k.up = false;
    mouseMotion_ = glm::vec2(0.0f);
    scroll_ = 0.0f;
}

void Input::setKey(KeyCode key, bool down) {
    const auto i = static_cast<size_t>(key);
    if (key == KeyCode::None || i >= keys_.size()) return;
    KeyState& k = keys_[i];
    if (k.held == down) return;  // key repeat is not a new press
    // A press and release within one frame leave both down and up set with held false, so a quick
    // tap is still seen.
    k.held = down;
    (down ? k.down : k.up) = true;
    // Only presses name the device; letting go of a key does not take over from a pad used since.
    if (down) {
        const bool mouse = key == KeyCode::Mouse0 || key == KeyCode::Mouse1 || key == KeyCode::Mouse2;
        lastDevice_ = mouse ? Device::Pointer : Device::Keyboard;
    }
}

void Input::setPadAxis(PadAxis axis, float value) {
    if (axis == PadAxis::Count) return;
    value = std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
    // Rescaled past the dead zone so a slight push still starts from zero.
    const float mag = std::abs(value);
    // Maps 0.19..1 onto 0..1: a raw 0.19 gives 0, 0.595 gives 0.405 / 0.81 = 0.5, and 1 gives 1.
    const float live = mag <= kStickDeadZone ? 0.0f : (mag - kStickDeadZone) / (1.0f - kStickDeadZone);
    // The rescaling worked on the magnitude, so the direction is put back here.
    pad_[size_t(axis)] = std::copysign(live, value);
    if (live >= kFirmPush) lastDevice_ = Device::Gamepad;
}

void Input::settle(float realSeconds) {
    // A negative or non-finite time counts as no time passed; a negative step would ease the axes
    // away from their targets.
    realSeconds = std::isfinite(realSeconds) ? std::max(realSeconds, 0.0f) : 0.0f;
    lastFrameSeconds_ = realSeconds;
    easedHorizontal_ = easeTowards(easedHorizontal_, keyTarget("Horizontal"), realSeconds);
    easedVertical_ = easeTowards(easedVertical_, keyTarget("Vertical"), realSeconds);
}

void Input::holdAxis(std::string_view name, float value) {
    // The name is not checked against kAxes, so holding an unlisted name makes it readable without
    // a warning.
    held_[std::string(name)] = std::isfinite(value) ? value : 0.0f;
}

void Input::releaseAxis(std::string_view name) {
    if (auto it = held_.find(name); it != held_.end()) held_.erase(it);
}

void Input::releaseAll() { held_.clear(); }

void Input::setLookSensitivity(float scale) {
    lookSensitivity_ = std::isfinite(scale) ? std::clamp(scale, 0.1f, 10.0f) : 1.0f;
}

void Input::reflect(TypeBuilder<Input>& b) {
    // The property uses the setter, not the field, so values written through it get the same
    // clamp.
    b.property("lookSensitivity", &Input::lookSensitivity, &Input::setLookSensitivity)
        .property("invertLook", &Input::invertLook, &Input::setInvertLook);
}

}  // namespace engine

/*
 * Replays a frame's window events, in order, into the Input service. Pad buttons should pass
 * through bindPadButtons once before feed, since a second pass would look up the already bound key
 * again. Losing focus releases everything at that point in the list, so later events in the same
 * batch still count.
 */
#include "engine/render/InputFeeder.h"

#include "engine/input/Input.h"
#include "engine/input/KeyBindings.h"

namespace engine {

void InputFeeder::feed(Input& input, const std::vector<WindowEvent>& events, glm::ivec2 windowSize,
                       bool uiIsTyping) const {
    const float height = float(windowSize.y);
    input.setScreenSize(glm::vec2(windowSize));
    for (const WindowEvent& e : events) {
        switch (e.type) {
            case WindowEvent::Type::Key:
                if (e.repeat) break;
                // Only keyboard presses are held back; pad presses and all releases go through.
                if (e.down && uiIsTyping && !e.fromPad) break;
                input.setKey(e.key, e.down);
                // Only a press switches the device, so letting go of a pad button does not.
                if (e.down && e.fromPad) input.useDevice(Input::Device::Gamepad);
                break;
            case WindowEvent::Type::MouseButton:
                // In a window 720 high, y 100 from the top becomes 620 from the bottom. The
                // position is set before the button, so the click lands where it happened.
                input.setMousePosition({e.position.x, height - e.position.y});
                input.setKey(e.key, e.down);
                break;
            case WindowEvent::Type::MouseMove:
                input.setMousePosition({e.position.x, height - e.position.y});
                input.addMouseMotion(e.motion);
                break;
            case WindowEvent::Type::Wheel:
                input.addScroll(e.wheel);
                break;
            case WindowEvent::Type::PadAxis:
                input.setPadAxis(e.padAxis, e.value);
                break;
            case WindowEvent::Type::FocusLost:
                releaseEverything(input);
                break;
            default:
                break;
        }
    }
}

void InputFeeder::bindPadButtons(std::vector<WindowEvent>& events, const KeyBindings& bindings) {
    for (WindowEvent& e : events) {
        if (e.type == WindowEvent::Type::Key && e.fromPad) e.key = bindings.bound(e.key);
    }
}

void InputFeeder::releaseEverything(Input& input) {
    // Starts at 1, leaving key value 0 untouched; sticks are centred as well, or a held one would
    // keep steering.
    for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k) input.setKey(static_cast<KeyCode>(k), false);
    for (int a = 0; a < static_cast<int>(Input::PadAxis::Count); ++a) input.setPadAxis(static_cast<Input::PadAxis>(a), 0.0f);
}

}  // namespace engine

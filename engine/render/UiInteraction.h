#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/render/WindowEvent.h"
#include "engine/ui/UiFrame.h"

namespace engine {

class InputField;
class KeyBindings;
class Selectable;
class Slider;

// The player working the HUD with mouse and keys. A button or toggle is pressed when
// the left button goes up over the control it went down on (so sliding off cancels a
// click); a slider follows the pointer while held; a click on an input field starts
// typing into it, and Return or a click elsewhere ends it (Escape puts the text back).
// A key hint names an action: the key the player bound it to (see KeyBindings) presses
// the topmost usable button showing it.
//
// Events are taken against the frame the player was looking at when they happened.
class UiInteraction {
public:
    enum class Look { Normal, Hover, Pressed, Disabled };

    // Without bindings every action keeps its own key.
    void handle(const UiFrame& frame, const std::vector<WindowEvent>& events, const KeyBindings* bindings = nullptr);

    bool typing() const;
    InputField* focusedField() const;
    // How a control should look now.
    Look lookOf(const Selectable& control) const;
    glm::vec2 pointer() const { return pointer_; }

private:
    void pointerDown(const UiFrame& frame);
    void pointerUp(const UiFrame& frame);
    void dragTo(const UiFrame& frame);
    void keyDown(const UiFrame& frame, const WindowEvent& e, const KeyBindings* bindings);
    void endTyping(bool keep);

    glm::vec2 pointer_{-1.0f};
    Ref<Selectable> hovered_;
    Ref<Selectable> pressed_;
    Ref<Slider> dragging_;
    Ref<InputField> focused_;
    std::string originalText_;
};

}  // namespace engine

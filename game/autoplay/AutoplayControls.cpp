/*
 * Turns the autoplay's decisions into button presses and held axis values. The searching clicks go
 * through the Buttons found in the running scenes, match on their persistent click bindings and
 * finish in click(Button*), so its visibility test and the result of press() decide whether they
 * succeed. holdAxes and releaseAxes must name the same two axes, or one would stay held.
 */
#include "game/autoplay/AutoplayControls.h"

#include <variant>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"

namespace game::autoplay {

bool shown(const engine::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }

bool click(engine::Button* button) {
    return button != nullptr && shown(button->gameObject()) && button->press();
}

bool click(engine::GameObject* buttonObject) {
    // An object without a Button passes null on, which the other overload answers with false.
    return buttonObject != nullptr && click(buttonObject->getComponent<engine::Button>());
}

bool clickBoundTo(std::string_view method) {
    for (engine::Button* b : engine::Runtime::current().findObjectsOfType<engine::Button>()) {
        if (!shown(b->gameObject())) continue;
        for (const engine::Binding& binding : b->onClick.persistent) {
            // A matching button that refuses the press does not end the search; later matches
            // still get their turn.
            if (binding.method == method && click(b)) return true;
        }
    }
    return false;
}

bool clickBoundOnlyTo(std::string_view method) {
    for (engine::Button* b : engine::Runtime::current().findObjectsOfType<engine::Button>()) {
        const auto& bindings = b->onClick.persistent;
        // The size test comes before front(), which needs a non-empty list.
        if (shown(b->gameObject()) && bindings.size() == 1 && bindings.front().method == method && click(b)) return true;
    }
    return false;
}

bool clickClose(const engine::GameObject* panel) {
    if (!shown(panel)) return false;
    for (engine::Button* b : engine::Runtime::current().findObjectsOfType<engine::Button>()) {
        if (!shown(b->gameObject())) continue;
        for (const engine::Binding& binding : b->onClick.persistent) {
            // Null when the argument is not a bool; a true argument would open the panel, so only
            // false counts.
            const bool* on = std::get_if<bool>(&binding.arg);
            if (binding.target.get() == panel && binding.method == "GameObject.SetActive" && on && !*on) {
                // Unlike clickBoundTo, the first match decides, even if its press fails.
                return click(b);
            }
        }
    }
    return false;
}

void holdAxes(float vertical, float horizontal) {
    engine::Input& input = engine::Input::current();
    input.holdAxis("Vertical", vertical);
    input.holdAxis("Horizontal", horizontal);
}

void releaseAxes() {
    engine::Input& input = engine::Input::current();
    input.releaseAxis("Vertical");
    input.releaseAxis("Horizontal");
}

// Null reads as the world origin, so distances to it still compute.
glm::vec3 positionOf(const engine::GameObject* object) {
    return object ? object->transform().position() : glm::vec3(0.0f);
}

}  // namespace game::autoplay

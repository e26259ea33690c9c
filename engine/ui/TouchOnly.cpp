/*
 * Follows the last used input device and writes to the CanvasGroup only when the answer changes.
 */
#include "engine/ui/TouchOnly.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

namespace {
bool touchPlay(Input::Device d) { return d == Input::Device::Pointer || d == Input::Device::Unknown; }
}  // namespace

void TouchOnly::awake() {
    // The group must exist before apply, which would otherwise record the state without showing
    // it.
    if (!gameObject()->getComponent<CanvasGroup>()) gameObject()->addComponent<CanvasGroup>();
    // Applied unconditionally: shown_ starts true, so update alone would never write a first
    // "shown" to the group.
    apply(touchPlay(Input::current().lastDevice()));
}

void TouchOnly::update() {
    const bool shown = touchPlay(Input::current().lastDevice());
    if (shown != shown_) apply(shown);
}

void TouchOnly::apply(bool shown) {
    shown_ = shown;
    if (auto* group = gameObject()->getComponent<CanvasGroup>()) {
        group->alpha = shown ? 1.0f : 0.0f;
        group->interactable = shown;
        group->blocksRaycasts = shown;
    }
}

void TouchOnly::reflect(TypeBuilder<TouchOnly>& b) { b.readOnly("shown", &TouchOnly::shown); }

}  // namespace engine

/*
 * Turns window events into presses, drags and typing on the controls of a frame. Events are
 * handled in order, each against the latest pointer position, and hovering is worked out once at
 * the end. A press sets one of three roles, pressed, dragged or focused, which later events act on
 * and lookOf reads to choose a control's look. The frame passed in must match what is on screen,
 * since hits and drags are resolved through its rectangles.
 */
#include "engine/render/UiInteraction.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/input/KeyHint.h"
#include "engine/render/UiHitTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {

// Drops the last whole character of UTF-8 text.
void dropLastCharacter(std::string& s) {
    if (s.empty()) return;
    // UTF-8 continuation bytes have the form 10xxxxxx, so stepping back over them finds the
    // character's first byte. For "aé", bytes 61 C3 A9, it stops at C3 and leaves "a".
    size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    s.erase(i);
}

}  // namespace

InputField* UiInteraction::focusedField() const { return focused_.get(); }

bool UiInteraction::typing() const {
    const InputField* f = focused_.get();
    return f && f->isUsable();
}

UiInteraction::Look UiInteraction::lookOf(const Selectable& control) const {
    if (!control.isUsable()) return Look::Disabled;
    if (pressed_.get() == &control || dragging_.get() == &control) {
        // A pressed control shows Pressed only while the pointer is over it, as releasing
        // elsewhere does not click. A dragged slider stays Pressed wherever the pointer goes.
        return hovered_.get() == &control || dragging_.get() == &control ? Look::Pressed : Look::Hover;
    }
    if (hovered_.get() == &control || focused_.get() == &control) return Look::Hover;
    return Look::Normal;
}

void UiInteraction::endTyping(bool keep) {
    InputField* f = focused_.get();
    // Focus is given up before the field is told, so code run by typeText or setText already finds
    // no focused field. A field that is no longer usable gets neither call.
    focused_.reset();
    if (!f || !f->isUsable()) return;
    if (keep) {
        // Ending the edit is what tells the game the player is done with the field.
        f->typeText(f->text);
    } else {
        f->setText(originalText_);
    }
}

void UiInteraction::pointerDown(const UiFrame& frame) {
    const auto hit = hitTest(frame, pointer_);
    Selectable* control = hit ? hit->control : nullptr;
    // Pressing anywhere else, even on nothing, ends the edit and keeps its text; this comes before
    // the new control reacts.
    if (focused_ && control != focused_.get()) endTyping(true);
    if (!control || !control->isUsable()) return;
    if (auto* field = dynamic_cast<InputField*>(control)) {
        if (focused_.get() != field) {
            focused_.reset(field);
            // Kept so that Escape can bring it back. Clicking the field again while editing does
            // not replace it.
            originalText_ = field->text;
        }
        return;
    }
    if (auto* slider = dynamic_cast<Slider*>(control)) {
        dragging_.reset(slider);
        // The slider jumps to the pointer on the press itself, without waiting for a move.
        dragTo(frame);
        return;
    }
    pressed_.reset(control);
    if (auto* b = dynamic_cast<Button*>(control)) b->pointerDown();
}

void UiInteraction::pointerUp(const UiFrame& frame) {
    dragging_.reset();
    Selectable* pressed = pressed_.get();
    // Cleared before the button or toggle is called, so their handlers see no press in progress.
    pressed_.reset();
    if (!pressed) return;
    if (auto* b = dynamic_cast<Button*>(pressed)) b->pointerUp();
    const auto hit = hitTest(frame, pointer_);
    // A click needs the release to land on the control that was pressed; a button gets its
    // pointerUp either way.
    if (!hit || hit->control != pressed) return;
    if (auto* b = dynamic_cast<Button*>(pressed)) {
        b->press();
    } else if (auto* t = dynamic_cast<Toggle*>(pressed)) {
        t->press();
    }
}

void UiInteraction::dragTo(const UiFrame& frame) {
    Slider* s = dragging_.get();
    if (!s) return;
    const UiElement* e = frame.find(s->gameObject());
    if (!e || e->rect.size.x <= 0.0f) return;
    const glm::vec2 p = frame.canvases[e->canvas].scaler.toLayout(pointer_);
    // The share of the width, limited to the ends. With left edge 100, width 200 and the pointer
    // at 150 it is 0.25, which on a range of 0 to 10 gives 2.5.
    const float t = std::clamp((p.x - e->rect.min.x) / e->rect.size.x, 0.0f, 1.0f);
    s->drag(s->minValue() + (s->maxValue() - s->minValue()) * t);
}

void UiInteraction::keyDown(const UiFrame& frame, const WindowEvent& e, const KeyBindings* bindings) {
    if (typing()) {
        InputField* f = focused_.get();
        if (e.key == KeyCode::Backspace) {
            std::string t = f->text;
            dropLastCharacter(t);
            f->setText(t);
        } else if (e.key == KeyCode::Return && !e.repeat) {
            endTyping(true);
        } else if (e.key == KeyCode::Escape && !e.repeat) {
            endTyping(false);
        }
        // While typing, all keys stop here, so a letter going into a field does not also trigger a
        // button's key hint.
        return;
    }
    if (e.repeat) return;
    for (auto it = frame.elements.rbegin(); it != frame.elements.rend(); ++it) {
        auto* b = it->object->getComponent<Button>();
        if (!b || b->keyHint.empty()) continue;
        if (KeyHint::key(b->keyHint, bindings) != e.key) continue;
        // An unusable button does not use up the key; the search goes on to one further down with
        // the same key.
        if (!b->isUsable()) continue;
        b->press();
        return;
    }
}

void UiInteraction::handle(const UiFrame& frame, const std::vector<WindowEvent>& events, const KeyBindings* bindings) {
    // A field that became unusable since the last call loses focus without ending the edit, so its
    // text is not restored.
    if (focused_ && !typing()) focused_.reset();
    for (const WindowEvent& e : events) {
        switch (e.type) {
            case WindowEvent::Type::MouseMove:
                pointer_ = e.position;
                dragTo(frame);
                break;
            case WindowEvent::Type::MouseButton:
                pointer_ = e.position;
                if (e.key != KeyCode::Mouse0) break;
                if (e.down) {
                    pointerDown(frame);
                } else {
                    pointerUp(frame);
                }
                break;
            case WindowEvent::Type::Key:
                if (e.down) keyDown(frame, e, bindings);
                break;
            case WindowEvent::Type::Text:
                if (typing()) focused_->setText(focused_->text + e.text);
                break;
            case WindowEvent::Type::FocusLost:
                // The release may never arrive once the window has lost focus, so the press and
                // drag are dropped without a click.
                pressed_.reset();
                dragging_.reset();
                break;
            default:
                break;
        }
    }
    // Done even when there were no events, as elements can move under a resting pointer.
    const auto hit = hitTest(frame, pointer_);
    hovered_.reset(hit ? hit->control : nullptr);
}

}  // namespace engine

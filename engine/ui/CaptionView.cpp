/*
 * Rebuilds the caption text each frame from the CaptionTrack service and pushes it to the label
 * and background. lateUpdate builds two parallel strings, one with colour markup for the label and
 * one plain; show() applies both. awake and onDisable pass empty strings, so no old caption stays
 * up.
 */
#include "engine/ui/CaptionView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/media/CaptionTrack.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

std::string hex(const Color& c) {
    // Clamping first keeps each channel to two digits, which the eight-byte buffer relies on; 0.5
    // gives 127.5, rounded to 80 in hex.
    const auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return buf;
}

}  // namespace

Text* CaptionView::target() const {
    if (Text* t = label.get()) return t;
    return gameObject() ? gameObject()->getComponent<Text>() : nullptr;
}

void CaptionView::awake() { show("", ""); }

void CaptionView::show(std::string markup, std::string plain) {
    if (Text* t = target(); t && t->text != markup) t->setText(std::move(markup));
    // Equality means the state is wrong: active with nothing to read, or inactive with text.
    // `plain` must be tested before it is moved from below.
    if (background && background->activeSelf() == plain.empty()) background->setActive(!plain.empty());
    shown_ = std::move(plain);
}

void CaptionView::lateUpdate() {
    Runtime& rt = Runtime::current();
    CaptionTrack& track = rt.service<CaptionTrack>();
    // Advance before reading shown(), or the label would lag behind the track. Unscaled time keeps
    // captions independent of the time scale.
    track.advance(rt.time().unscaledTime);
    std::string markup, plain;
    for (const CaptionTrack::Caption& c : track.shown()) {
        if (!plain.empty()) {
            markup += '\n';
            plain += '\n';
        }
        const std::string name = track.displayName(c.speaker);
        if (!name.empty()) {
            // The speaker may be null even when a display name exists, hence the fallback to
            // nameColor.
            const CaptionTrack::Speaker* s = track.speaker(c.speaker);
            markup += "<color=" + hex(s ? s->color : nameColor) + ">" + name + ":</color> ";
            plain += name + ": ";
        }
        markup += c.text;
        plain += c.text;
    }
    show(std::move(markup), std::move(plain));
}

void CaptionView::onDisable() { show("", ""); }

void CaptionView::reflect(TypeBuilder<CaptionView>& b) {
    b.field("label", &CaptionView::label)
        .field("background", &CaptionView::background)
        .field("nameColor", &CaptionView::nameColor)
        .readOnly("shownText", &CaptionView::shownText);
}

}  // namespace engine

/*
 * Turns the buttons of the desktop settings pages into calls on PcSettings and KeyActions, then
 * redraws the labels from what those report. The handlers for display, sound and mouse follow one
 * path: read the present setting, hand over the changed value, play the click and call refresh. No
 * setting is cached here; the only state is the action waiting for a key and the text of the last
 * refusal. Rebind starts a wait, update listens for a key while it lasts, and pressed either ends
 * it or keeps it going.
 */
#include "game/flow/OV_PcSettings.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/KeyHint.h"
#include "engine/platform/DisplaySettings.h"
#include "game/flow/KeyActions.h"
#include "game/flow/OV_SoundManager.h"
#include "game/flow/PcSettings.h"

namespace game {

namespace {

using Bus = engine::AudioBus;

// An unset label is skipped, so refresh can run on a panel that has only some of them.
void showText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (engine::Text* text = t.get()) text->setText(s);
}

// Rounds to the nearest whole percent instead of cutting off: 0.625 gives 62.5 and shows as 63%.
std::string percentText(float v) { return std::to_string(int(std::lround(v * 100.0f))) + "%"; }

// Two decimals suit the quarter steps of LookUp and LookDown: 1.25 shows as 1.25x. snprintf stays
// within the 16 bytes and would cut a longer number short.
std::string timesText(float v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.2fx", double(v));
    return buf;
}

// The sum may leave the range 0 to 1; setVolume rounds and clamps it, so a press at 100% asks for
// 1.1 and stores 1.0. Labels are left to the caller's refresh.
void stepBusVolume(Bus bus, float by) {
    PcSettings::setVolume(bus, PcSettings::volume(bus) + by);
    OV_SoundManager::playButtonSound();
}

const engine::DisplaySettings& displayNow() { return engine::Runtime::current().service<engine::DisplaySettings>(); }

}  // namespace

void OV_PcSettings::onEnable() {
    waiting_.reset();
    message_.clear();
    refresh();
}

// A wait for a key does not outlast the panel, so reopening it captures no key for an action
// clicked earlier.
void OV_PcSettings::onDisable() { waiting_.reset(); }

void OV_PcSettings::refresh() {
    const auto mode = displayNow().wanted();
    showText(displayModeText, mode.fullscreen ? "FULLSCREEN" : "WINDOW");
    showText(windowSizeText, std::to_string(mode.width) + " x " + std::to_string(mode.height));
    showText(vsyncText, mode.vsync ? "ON" : "OFF");
    showText(frameCapText, mode.frameCap > 0 ? std::to_string(mode.frameCap) + " FPS" : "NONE");
    showText(musicText, percentText(PcSettings::volume(Bus::Music)));
    showText(effectsText, percentText(PcSettings::volume(Bus::Effects)));
    showText(voicesText, percentText(PcSettings::volume(Bus::Voice)));
    showText(sensitivityText, timesText(PcSettings::lookSensitivity()));
    showText(invertText, PcSettings::invertLook() ? "ON" : "OFF");
    const auto& bindings = engine::Input::current().bindings();
    const auto& actions = KeyActions::all();
    // Stops at the shorter list, since keyTexts is filled from outside and may hold more or fewer
    // labels than there are actions.
    for (size_t i = 0; i < keyTexts.size() && i < actions.size(); ++i) {
        const bool waiting = waiting_ && size_t(*waiting_) == i;
        showText(keyTexts[i], waiting ? "PRESS" : std::string(engine::KeyHint::label(bindings.bound(actions[i].key))));
    }
    // A refusal outranks the prompt: after a refused key both message_ and waiting_ are set, and
    // the reason must stay visible. Indexing actions by waiting_ stays in range because Rebind
    // stores only checked indexes.
    showText(messageText, !message_.empty() ? message_
                      : waiting_        ? "Press a key for " + std::string(actions[size_t(*waiting_)].label) + " (Esc: cancel)"
                                        : "Click an action, then press its new key");
}

void OV_PcSettings::ToggleFullscreen() {
    PcSettings::setFullscreen(!displayNow().wanted().fullscreen);
    OV_SoundManager::playButtonSound();
    refresh();
}

// Sizes are compared by area, which relies on kWindowSizes running from smallest to largest. A
// window of 1000 x 700 has an area of 700,000: stepping up takes the first offered size above
// that, stepping down the last one below it.
void OV_PcSettings::stepWindowSize(int by) {
    const auto mode = displayNow().wanted();
    const auto& sizes = PcSettings::kWindowSizes;
    // The width is widened to 64 bits before multiplying, so the product cannot overflow an int.
    auto area = [](int w, int h) { return int64_t(w) * h; };
    const int64_t now = area(mode.width, mode.height);
    // From the window as it is (perhaps a size the player dragged it to), the next
    // offered size up or down.
    size_t pick = by > 0 ? sizes.size() - 1 : 0;
    if (by > 0) {
        // Runs from the largest size down, so the last match kept is the smallest size above the
        // present area. Without a match the pick stays at the largest.
        for (size_t i = sizes.size(); i-- > 0;) {
            if (area(sizes[i].width, sizes[i].height) > now) pick = i;
        }
    } else {
        // Runs upward, so the last match kept is the largest size below the present area. Without
        // a match the pick stays at the first entry.
        for (size_t i = 0; i < sizes.size(); ++i) {
            if (area(sizes[i].width, sizes[i].height) < now) pick = i;
        }
    }
    PcSettings::setWindowSize(sizes[pick]);
    OV_SoundManager::playButtonSound();
    refresh();
}

void OV_PcSettings::NextWindowSize() { stepWindowSize(1); }
void OV_PcSettings::PreviousWindowSize() { stepWindowSize(-1); }

void OV_PcSettings::ToggleVsync() {
    PcSettings::setVsync(!displayNow().wanted().vsync);
    OV_SoundManager::playButtonSound();
    refresh();
}

// Starts from the last listed cap that is not above the present one, so the present cap need not
// be in the list itself.
void OV_PcSettings::stepFrameCap(int by) {
    const int cap = displayNow().wanted().frameCap;
    const auto& caps = PcSettings::kFrameCaps;
    int at = 0;
    for (size_t i = 0; i < caps.size(); ++i) {
        if (caps[i] <= cap) at = int(i);
    }
    // The clamp stops at both ends instead of wrapping; a further step there sets the end entry
    // again.
    const int next = std::clamp(at + by, 0, int(caps.size()) - 1);
    PcSettings::setFrameCap(caps[size_t(next)]);
    OV_SoundManager::playButtonSound();
    refresh();
}

void OV_PcSettings::NextFrameCap() { stepFrameCap(1); }
void OV_PcSettings::PreviousFrameCap() { stepFrameCap(-1); }

void OV_PcSettings::MusicUp() {
    stepBusVolume(Bus::Music, 0.1f);
    refresh();
}
void OV_PcSettings::MusicDown() {
    stepBusVolume(Bus::Music, -0.1f);
    refresh();
}
void OV_PcSettings::EffectsUp() {
    stepBusVolume(Bus::Effects, 0.1f);
    refresh();
}
void OV_PcSettings::EffectsDown() {
    stepBusVolume(Bus::Effects, -0.1f);
    refresh();
}
void OV_PcSettings::VoicesUp() {
    stepBusVolume(Bus::Voice, 0.1f);
    refresh();
}
void OV_PcSettings::VoicesDown() {
    stepBusVolume(Bus::Voice, -0.1f);
    refresh();
}

// The sum is not limited here: setLookSensitivity clamps it, so a press at the top of the range
// keeps the value there.
void OV_PcSettings::LookUp() {
    PcSettings::setLookSensitivity(PcSettings::lookSensitivity() + 0.25f);
    OV_SoundManager::playButtonSound();
    refresh();
}

void OV_PcSettings::LookDown() {
    PcSettings::setLookSensitivity(PcSettings::lookSensitivity() - 0.25f);
    OV_SoundManager::playButtonSound();
    refresh();
}

void OV_PcSettings::ToggleInvertLook() {
    PcSettings::setInvertLook(!PcSettings::invertLook());
    OV_SoundManager::playButtonSound();
    refresh();
}

// An index outside the action list is ignored without a sound. A second call during a wait moves
// the wait to the new action and drops any old refusal.
void OV_PcSettings::Rebind(int index) {
    if (index < 0 || size_t(index) >= KeyActions::all().size()) return;
    waiting_ = index;
    message_.clear();
    OV_SoundManager::playButtonSound();
    refresh();
}

// Also calls off a pending rebind, so the next key pressed does not alter the bindings just
// restored.
void OV_PcSettings::ResetKeys() {
    KeyActions::resetAll(engine::Input::current().bindings());
    waiting_.reset();
    message_.clear();
    OV_SoundManager::playButtonSound();
    refresh();
}

// A name that keyFromName does not know is dropped; a known one takes the same path as a key heard
// in update.
void OV_PcSettings::PressKey(const std::string& keyName) {
    if (const auto key = engine::keyFromName(keyName)) pressed(*key);
}

void OV_PcSettings::pressed(engine::KeyCode key) {
    if (!waiting_) return;
    const size_t index = size_t(*waiting_);
    // Escape is tested before a rebind is tried, so it cancels the wait and cannot be bound
    // through this panel.
    if (key == engine::KeyCode::Escape) {
        waiting_.reset();
        message_.clear();
    } else {
        // An empty result means the key was accepted; other text is the reason for refusal, which
        // refresh then shows.
        message_ = KeyActions::rebind(engine::Input::current().bindings(), index, key);
        // A refused key leaves the action waiting for another.
        if (message_.empty()) waiting_.reset();
    }
    refresh();
}

void OV_PcSettings::update() {
    if (!waiting_) return;
    const engine::Input& in = engine::Input::current();
    // The pointer's buttons click the panel; they are no key to bind.
    for (int k = 1; k < int(engine::KeyCode::Mouse0); ++k) {
        // Handles one key per update. If two go down together the lower code wins, and the return
        // keeps a refused first key from being followed at once by a try of the second.
        if (in.getKeyDown(engine::KeyCode(k))) {
            pressed(engine::KeyCode(k));
            return;
        }
    }
}

// The registered names are separate strings, so renaming a member does not rename what is looked
// up. The two read-only entries expose the rebind state, with waitingFor giving -1 when nothing
// waits.
void OV_PcSettings::reflect(engine::TypeBuilder<OV_PcSettings>& b) {
    b.field("displayModeText", &OV_PcSettings::displayModeText)
        .field("windowSizeText", &OV_PcSettings::windowSizeText)
        .field("vsyncText", &OV_PcSettings::vsyncText)
        .field("frameCapText", &OV_PcSettings::frameCapText)
        .field("musicText", &OV_PcSettings::musicText)
        .field("effectsText", &OV_PcSettings::effectsText)
        .field("voicesText", &OV_PcSettings::voicesText)
        .field("sensitivityText", &OV_PcSettings::sensitivityText)
        .field("invertText", &OV_PcSettings::invertText)
        .field("messageText", &OV_PcSettings::messageText)
        .field("keyTexts", &OV_PcSettings::keyTexts)
        .readOnly("message", &OV_PcSettings::message)
        .readOnly("waitingFor", &OV_PcSettings::waitingFor)
        .op("ToggleFullscreen", &OV_PcSettings::ToggleFullscreen)
        .op("NextWindowSize", &OV_PcSettings::NextWindowSize)
        .op("PreviousWindowSize", &OV_PcSettings::PreviousWindowSize)
        .op("ToggleVsync", &OV_PcSettings::ToggleVsync)
        .op("NextFrameCap", &OV_PcSettings::NextFrameCap)
        .op("PreviousFrameCap", &OV_PcSettings::PreviousFrameCap)
        .op("MusicUp", &OV_PcSettings::MusicUp)
        .op("MusicDown", &OV_PcSettings::MusicDown)
        .op("EffectsUp", &OV_PcSettings::EffectsUp)
        .op("EffectsDown", &OV_PcSettings::EffectsDown)
        .op("VoicesUp", &OV_PcSettings::VoicesUp)
        .op("VoicesDown", &OV_PcSettings::VoicesDown)
        .op("LookUp", &OV_PcSettings::LookUp)
        .op("LookDown", &OV_PcSettings::LookDown)
        .op("ToggleInvertLook", &OV_PcSettings::ToggleInvertLook)
        .op("Rebind", &OV_PcSettings::Rebind)
        .op("PressKey", &OV_PcSettings::PressKey)
        .op("ResetKeys", &OV_PcSettings::ResetKeys);
}

}  // namespace game

/*
 * Stores the desktop settings and passes them on to the display, the audio listener and the input.
 * Getters check what they read, because a stored value may be out of range: display settings then
 * come back empty, while volumes and look sensitivity fall back to the key's absent value. Setters
 * write first and then apply at once. applyStored pushes the whole stored set out again without
 * writing the settings handled here.
 */
#include "game/flow/PcSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/DisplaySettings.h"
#include "engine/store/Prefs.h"
#include "game/flow/KeyActions.h"
#include "game/flow/StoreKeys.h"

namespace game {

namespace {

using Bus = engine::AudioBus;

// A bus other than music or voice shares the effects key.
keys::FloatKey volumeKeyOf(Bus bus) {
    switch (bus) {
        case Bus::Music: return keys::musicVolume;
        case Bus::Voice: return keys::voicesVolume;
        default: return keys::effectsVolume;
    }
}

// A stored float in [lo, hi], else the key's absent value.
float storedFloatInRange(keys::FloatKey k, float lo, float hi) {
    // An out-of-range value is replaced and not clamped: a stored volume of 1.5 gives the key's
    // absent value, not 1.0.
    const float v = keys::read(k);
    return std::isfinite(v) && v >= lo && v <= hi ? v : k.absent;
}

// Text that matches neither word gives no answer, so applyStored leaves that display setting
// untouched.
std::optional<bool> storedOnOff(keys::TextKey k, std::string_view on, std::string_view off) {
    const std::string v = keys::read(k);
    if (v == on) return true;
    if (v == off) return false;
    return std::nullopt;
}

engine::DisplaySettings& askedDisplay() { return engine::Runtime::current().service<engine::DisplaySettings>(); }

}  // namespace

std::optional<bool> PcSettings::fullscreen() { return storedOnOff(keys::displayMode, "fullscreen", "window"); }

std::optional<PcSettings::Size> PcSettings::windowSize() {
    const Size s{keys::read(keys::windowWidth), keys::read(keys::windowHeight)};
    // The limits are inclusive and judge the pair together: 1280 x 200 is rejected whole, because
    // its height is under 360.
    if (s.width < 640 || s.width > 7680 || s.height < 360 || s.height > 4320) return std::nullopt;
    return s;
}

std::optional<bool> PcSettings::vsync() { return storedOnOff(keys::vsync, "on", "off"); }

std::optional<int> PcSettings::frameCap() {
    const int v = keys::read(keys::frameCap);
    // 0 stands for no cap and is valid, while a cap of 20 is under the limit and counts as not
    // set.
    if (v == 0 || (v >= 30 && v <= 240)) return v;
    return std::nullopt;
}

float PcSettings::volume(Bus bus) { return storedFloatInRange(volumeKeyOf(bus), 0.0f, 1.0f); }
float PcSettings::lookSensitivity() { return storedFloatInRange(keys::lookSensitivity, kMinLook, kMaxLook); }
bool PcSettings::invertLook() { return keys::read(keys::invertLook) == 1; }

void PcSettings::setFullscreen(bool on) {
    keys::write(keys::displayMode, on ? "fullscreen" : "window");
    askedDisplay().askFullscreen(on);
}

void PcSettings::setWindowSize(Size size) {
    keys::write(keys::windowWidth, size.width);
    keys::write(keys::windowHeight, size.height);
    // Reads the size back through windowSize, so the same limits decide here and in applyStored
    // whether the display is asked.
    if (const auto s = windowSize()) askedDisplay().askWindowSize(s->width, s->height);
}

void PcSettings::setVsync(bool on) {
    keys::write(keys::vsync, on ? "on" : "off");
    askedDisplay().askVsync(on);
}

void PcSettings::setFrameCap(int fps) {
    keys::write(keys::frameCap, fps);
    if (const auto cap = frameCap()) askedDisplay().askFrameCap(*cap);
}

// A volume of 0.34 is stored as 0.3, and one that is not finite becomes full volume.
void PcSettings::setVolume(Bus bus, float volume) {
    // Steps of a tenth, so repeated steps land on the same values both ways.
    const float v = std::isfinite(volume) ? std::clamp(std::round(volume * 10.0f) / 10.0f, 0.0f, 1.0f) : 1.0f;
    keys::write(volumeKeyOf(bus), v);
    engine::Runtime::current().service<engine::AudioListener>().setBusVolume(bus, v);
}

// Clamped but not rounded to steps, so a value between the quarter steps of the settings page is
// kept.
void PcSettings::setLookSensitivity(float scale) {
    const float v = std::isfinite(scale) ? std::clamp(scale, kMinLook, kMaxLook) : 1.0f;
    keys::write(keys::lookSensitivity, v);
    engine::Input::current().setLookSensitivity(v);
}

void PcSettings::setInvertLook(bool on) {
    keys::write(keys::invertLook, on ? 1 : 0);
    engine::Input::current().setInvertLook(on);
}

// Display settings are asked for only where a valid stored value exists. Volumes and look settings
// are set in every case, since their getters always return a value.
void PcSettings::applyStored() {
    engine::DisplaySettings& d = askedDisplay();
    if (const auto f = fullscreen()) d.askFullscreen(*f);
    if (const auto s = windowSize()) d.askWindowSize(s->width, s->height);
    if (const auto v = vsync()) d.askVsync(*v);
    if (const auto c = frameCap()) d.askFrameCap(*c);
    auto& listener = engine::Runtime::current().service<engine::AudioListener>();
    for (Bus b : {Bus::Music, Bus::Effects, Bus::Voice}) listener.setBusVolume(b, volume(b));
    engine::Input& in = engine::Input::current();
    in.setLookSensitivity(lookSensitivity());
    in.setInvertLook(invertLook());
    KeyActions::load(in.bindings());
}

}  // namespace game

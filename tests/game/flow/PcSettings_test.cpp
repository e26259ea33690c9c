/*
 * Checks the settings for window, sound and look that are kept in Prefs. One test puts raw values
 * into the store, good and bad, and reads them through the PcSettings getters. Another goes the
 * other way: it calls the setters, compares the engine services with the values given, restarts,
 * and expects applyStored to bring the same state back. The last confirms that applying leaves
 * alone whatever was not stored.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/input/Input.h"
#include "engine/media/AudioListener.h"
#include "engine/platform/DisplaySettings.h"
#include "engine/store/Prefs.h"
#include "game/flow/PcSettings.h"
#include "game/flow/StoreKeys.h"
#include "support/TestRuntime.h"

namespace {

using game::PcSettings;
using Bus = engine::AudioBus;

// One stored value and what the setting reads from it.
struct PcSettingsCase {
    const char* what;
    // Plain function pointers accept only lambdas without captures, so the cases work through
    // static functions and constants at namespace scope.
    void (*store)();
    void (*check)();
};

// Comparisons with NaN are false, so a test for "below 0 or above 1" would let it through. A range
// check has to ask whether the value is inside.
const float kNan = std::numeric_limits<float>::quiet_NaN();

// A missing or refused value reads as nullopt for the window settings, as 1 for volumes and look
// sensitivity, and as false for inverted look. Text has to match exactly, so "OFF" is refused
// where "off" is accepted, and a value stored under another type counts as missing.
const PcSettingsCase kPcSettingsCases[] = {
    {"nothing stored: the window is as started", [] {},
     [] {
         // nullopt differs from false here: false would ask for a window, while nullopt asks for
         // no change.
         EXPECT_EQ(PcSettings::fullscreen(), std::nullopt);
         EXPECT_EQ(PcSettings::windowSize(), std::nullopt);
         EXPECT_EQ(PcSettings::vsync(), std::nullopt);
         EXPECT_EQ(PcSettings::frameCap(), std::nullopt);
         EXPECT_EQ(PcSettings::volume(Bus::Music), 1.0f);
         EXPECT_EQ(PcSettings::lookSensitivity(), 1.0f);
         EXPECT_FALSE(PcSettings::invertLook());
     }},
    {"fullscreen and window", [] { engine::Prefs::setString("displayMode", "fullscreen"); },
     [] { EXPECT_EQ(PcSettings::fullscreen(), true); }},
    {"an unknown display mode", [] { engine::Prefs::setString("displayMode", "borderless"); },
     [] { EXPECT_EQ(PcSettings::fullscreen(), std::nullopt); }},
    {"a display mode of another type", [] { engine::Prefs::setInt("displayMode", 1); },
     [] { EXPECT_EQ(PcSettings::fullscreen(), std::nullopt); }},
    {"a window size in range",
     [] {
         engine::Prefs::setInt("windowWidth", 1600);
         engine::Prefs::setInt("windowHeight", 900);
     },
     [] { EXPECT_EQ(PcSettings::windowSize(), (PcSettings::Size{1600, 900})); }},
    {"a window too small on one side",
     [] {
         engine::Prefs::setInt("windowWidth", 1600);
         // The size is accepted or refused as a pair. The width of 1600 is fine, as the case
         // before shows, but the height of 200 discards both.
         engine::Prefs::setInt("windowHeight", 200);
     },
     [] { EXPECT_EQ(PcSettings::windowSize(), std::nullopt); }},
    {"half a window size", [] { engine::Prefs::setInt("windowWidth", 1600); },
     [] { EXPECT_EQ(PcSettings::windowSize(), std::nullopt); }},
    {"vsync off", [] { engine::Prefs::setString("vsync", "off"); }, [] { EXPECT_EQ(PcSettings::vsync(), false); }},
    {"vsync of no meaning", [] { engine::Prefs::setString("vsync", "OFF"); },
     [] { EXPECT_EQ(PcSettings::vsync(), std::nullopt); }},
    {"no frame cap", [] { engine::Prefs::setInt("frameCap", 0); }, [] { EXPECT_EQ(PcSettings::frameCap(), 0); }},
    {"the highest frame cap", [] { engine::Prefs::setInt("frameCap", 240); },
     [] { EXPECT_EQ(PcSettings::frameCap(), 240); }},
    {"a frame cap below the lowest", [] { engine::Prefs::setInt("frameCap", 10); },
     [] { EXPECT_EQ(PcSettings::frameCap(), std::nullopt); }},
    {"a negative frame cap", [] { engine::Prefs::setInt("frameCap", -5); },
     [] { EXPECT_EQ(PcSettings::frameCap(), std::nullopt); }},
    {"volumes at the ends of their range",
     [] {
         // Both ends are valid: a stored 0 is silence by choice and must not be mistaken for a
         // missing value.
         engine::Prefs::setFloat("musicVolume", 0.0f);
         engine::Prefs::setFloat("voicesVolume", 1.0f);
     },
     [] {
         EXPECT_EQ(PcSettings::volume(Bus::Music), 0.0f);
         EXPECT_EQ(PcSettings::volume(Bus::Voice), 1.0f);
     }},
    {"a volume above full, one below silence, one not a number",
     [] {
         engine::Prefs::setFloat("musicVolume", 1.5f);
         engine::Prefs::setFloat("effectsVolume", -0.1f);
         engine::Prefs::setFloat("voicesVolume", kNan);
     },
     [] {
         EXPECT_EQ(PcSettings::volume(Bus::Music), 1.0f);
         // A stored -0.1 gives full volume and not silence, so a value out of range is dropped
         // rather than moved to the nearest end.
         EXPECT_EQ(PcSettings::volume(Bus::Effects), 1.0f);
         EXPECT_EQ(PcSettings::volume(Bus::Voice), 1.0f);
     }},
    {"a volume stored as text", [] { engine::Prefs::setString("effectsVolume", "0.5"); },
     [] { EXPECT_EQ(PcSettings::volume(Bus::Effects), 1.0f); }},
    {"a look sensitivity in range", [] { engine::Prefs::setFloat("lookSensitivity", 0.25f); },
     [] { EXPECT_EQ(PcSettings::lookSensitivity(), 0.25f); }},
    {"a look sensitivity out of range", [] { engine::Prefs::setFloat("lookSensitivity", 9.0f); },
     [] { EXPECT_EQ(PcSettings::lookSensitivity(), 1.0f); }},
    {"inverted look", [] { engine::Prefs::setInt("invertLook", 1); }, [] { EXPECT_TRUE(PcSettings::invertLook()); }},
    {"inverted look of no meaning", [] { engine::Prefs::setInt("invertLook", 2); },
     [] { EXPECT_FALSE(PcSettings::invertLook()); }},
};

class PcSettingsTest : public ::testing::Test {
protected:
    testsupport::TestRuntime run;
};

TEST_F(PcSettingsTest, StoredValuesOutOfRangeReadAsTheirAbsentValue) {
    for (const PcSettingsCase& c : kPcSettingsCases) {
        SCOPED_TRACE(c.what);
        // The cases share one runtime, so the store is emptied first; otherwise keys from an
        // earlier case could complete or override what this one stores.
        engine::Prefs::deleteAll();
        c.store();
        c.check();
    }
}

TEST_F(PcSettingsTest, SettersApplyAtOnceAndTheNextRunAppliesWhatWasStored) {
    PcSettings::setFullscreen(true);
    PcSettings::setWindowSize({1920, 1080});
    PcSettings::setVsync(false);
    PcSettings::setFrameCap(144);
    PcSettings::setVolume(Bus::Music, 0.33f);  // lands on a step of a tenth
    PcSettings::setLookSensitivity(2.5f);
    PcSettings::setInvertLook(true);

    // Used before and after the restart, so the services are looked up on each call instead of
    // being held from the first run.
    auto check = [this] {
        const auto& d = run.rt().service<engine::DisplaySettings>();
        EXPECT_TRUE(d.fullscreen());
        EXPECT_EQ(d.width(), 1920);
        EXPECT_EQ(d.height(), 1080);
        EXPECT_FALSE(d.vsync());
        EXPECT_EQ(d.frameCap(), 144);
        EXPECT_FLOAT_EQ(run.rt().service<engine::AudioListener>().busVolume(Bus::Music), 0.3f);
        // Never set by this test, so it shows that a change to one bus leaves the others at full
        // volume.
        EXPECT_EQ(run.rt().service<engine::AudioListener>().busVolume(Bus::Effects), 1.0f);
        EXPECT_EQ(run.rt().service<engine::Input>().lookSensitivity(), 2.5f);
        EXPECT_TRUE(run.rt().service<engine::Input>().invertLook());
    };
    check();
    run.restart();
    // Without this the second check could pass merely because the restart had kept the old state.
    EXPECT_FALSE(run.rt().service<engine::DisplaySettings>().askedFullscreen()) << "a new run starts as launched";
    PcSettings::applyStored();
    check();
}

TEST_F(PcSettingsTest, AWindowPartNeverSetStaysAsStarted) {
    auto& d = run.rt().service<engine::DisplaySettings>();
    // The window is already fullscreen at 2560 by 1440, without vsync and capped at 75. Only a cap
    // of 60 is stored, so that alone may change; defaults filled in for the missing settings would
    // show up in the other checks.
    d.setCurrent({true, 2560, 1440, false, 75});
    engine::Prefs::setInt("frameCap", 60);
    PcSettings::applyStored();
    EXPECT_TRUE(d.fullscreen());
    EXPECT_EQ(d.width(), 2560);
    EXPECT_FALSE(d.vsync());
    EXPECT_EQ(d.frameCap(), 60);
}

}  // namespace

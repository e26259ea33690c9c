#pragma once

#include <array>
#include <optional>

#include "engine/media/AudioBus.h"
#include "engine/media/AudioListener.h"

namespace game {

// The settings a desktop player expects beside the phone's: the window, vsync and a
// frame cap, a volume for music, effects and voices, and the mouse look. Each is a
// stored key of its own (StoreKeys.h); a stored value out of its range reads as the
// key's absent value. Each setter stores the value and applies it at once; applyStored
// applies them all to a new run of the app.
//
// The window's parts read as "as started" (nullopt) until the player sets them, so the
// command line decides for a player who never did.
class PcSettings {
public:
    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };
    // The window sizes and frame caps the settings offer, in order.
    static constexpr std::array<Size, 5> kWindowSizes{{{1280, 720}, {1366, 768}, {1600, 900}, {1920, 1080}, {2560, 1440}}};
    static constexpr std::array<int, 6> kFrameCaps{0, 30, 60, 120, 144, 240};
    static constexpr float kMinLook = 0.25f, kMaxLook = 4.0f;

    static std::optional<bool> fullscreen();
    static std::optional<Size> windowSize();
    static std::optional<bool> vsync();
    static std::optional<int> frameCap();
    static float volume(engine::AudioBus bus);
    static float lookSensitivity();
    static bool invertLook();

    static void setFullscreen(bool on);
    static void setWindowSize(Size size);
    static void setVsync(bool on);
    static void setFrameCap(int fps);
    static void setVolume(engine::AudioBus bus, float volume);
    static void setLookSensitivity(float scale);
    static void setInvertLook(bool on);

    // Every stored setting (and the key bindings) to the services of the current run.
    static void applyStored();
};

}  // namespace game

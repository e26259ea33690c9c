#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/media/Ease.h"

namespace engine {

// Show and hide animations of a panel: intro() eases it in, outro() eases it out and
// then hides its object. The renderer reads visibility() (0 gone … 1 fully shown) and
// applies `effect` to the panel. UI animations run on real time by default, because
// panels open and close over a paused game.
class UiAnimation : public Component {
public:
    enum class Effect : int32_t { Fade, Scale, SlideDown };

    Effect effect = Effect::Fade;
    float introDuration = 0.25f;
    float outroDuration = 0.25f;
    bool playIntroOnEnable = false;
    bool useUnscaledTime = true;
    Ease ease = Ease::OutQuad;

    void intro();
    // Plays the hide animation, then deactivates the object. Calling it again while it
    // runs changes nothing; on a hidden panel it does nothing.
    void outro();

    float visibility() const;
    bool isPlayingOutro() const { return phase_ == Phase::Outro; }
    bool isPlayingIntro() const { return phase_ == Phase::Intro; }

    void onEnable() override;
    void update() override;

    static void reflect(TypeBuilder<UiAnimation>& b);

private:
    enum class Phase { Idle, Intro, Outro };
    Phase phase_ = Phase::Idle;
    float elapsed_ = 0.0f;
    float from_ = 1.0f;  // visibility when the current phase began
    uint64_t phaseFrame_ = 0;
    void begin(Phase phase);
};

template <>
struct EnumNames<UiAnimation::Effect> {
    static std::vector<std::string> names() { return {"Fade", "Scale", "SlideDown"}; }
};

}  // namespace engine

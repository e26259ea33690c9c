#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"

namespace game {

// Button clicks and the two music tracks. The first one created survives every scene
// load; one that arrives with a later scene removes itself, so a press plays one click.
class OV_SoundManager : public engine::Component {
public:
    static OV_SoundManager* instance();
    // The ordinary button click on the surviving manager; nothing when there is none.
    static void playButtonSound();

    std::string buttonMainSound;
    std::string Dog;
    std::string penguine;
    engine::Ref<engine::AudioSource> soundSource;
    engine::ObjRef mainMenuSound;
    engine::ObjRef gamePlaySound;
    // The synthetic clips the manager's sounds name, added to the run's clip library
    // when the surviving manager is created.
    std::vector<engine::AudioClip> clips;

    void onButtonClickSound(const std::string& Sound);
    void playMainMenuSound();
    void playGamePlaySound();

    void awake() override;
    void start() override;
    void onDestroy() override;

    static void reflect(engine::TypeBuilder<OV_SoundManager>& b);

private:
    bool duplicate_ = false;
};

}  // namespace game

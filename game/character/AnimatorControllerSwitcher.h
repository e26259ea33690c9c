#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/media/AnimatorController.h"

namespace engine {
class Animator;
}

namespace game {

// Swaps the character's animation set: the normal one, or the one for carrying an item.
class AnimatorControllerSwitcher : public engine::Component {
public:
    // Published when created, cleared when that component is destroyed.
    static AnimatorControllerSwitcher* instance();

    engine::Ref<engine::Animator> animator;  // the character's; taken from this object when not set
    engine::AnimatorController controller1;  // normal
    engine::AnimatorController controller2;  // carrying

    void awake() override;
    void onDestroy() override;

    void SwitchToController1();
    void SwitchToController2();
    void SwitchToControllerHeli();

    static void reflect(engine::TypeBuilder<AnimatorControllerSwitcher>& b);
};

}  // namespace game

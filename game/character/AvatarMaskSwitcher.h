#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {
class Animator;
}

namespace game {

// Switches between the character's two upper-body animation layers (1 and 2); both
// start switched off.
class AvatarMaskSwitcher : public engine::Component {
public:
    // Published at start, cleared when that component is destroyed.
    static AvatarMaskSwitcher* instance();

    engine::Ref<engine::Animator> animator;  // taken from this object when not set

    void start() override;
    void onDestroy() override;

    void ActivateLayer1();
    void ActivateLayer2();

    static void reflect(engine::TypeBuilder<AvatarMaskSwitcher>& b);

private:
    void weights(float layer1, float layer2) const;
};

}  // namespace game

/*
 * Registers the two character components by name, with a static flag set before the first
 * registration so that later calls return at once.
 */
#include "engine/world/character/CharacterTypes.h"

#include "engine/core/Registry.h"
#include "engine/world/character/ThirdPersonCamera.h"
#include "engine/world/character/ThirdPersonCharacter.h"

namespace engine {

void registerCharacterTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& r = Registry::instance();
    r.addComponent<ThirdPersonCharacter>("ThirdPersonCharacter");
    r.addComponent<ThirdPersonCamera>("ThirdPersonCamera");
}

}  // namespace engine

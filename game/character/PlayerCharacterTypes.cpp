/*
 * Enters the six component types of the player's character, its input and its cameras in the
 * engine's registry under string names.
 */
#include "game/character/PlayerCharacterTypes.h"

#include "engine/core/Registry.h"
#include "game/character/AnimatorControllerSwitcher.h"
#include "game/character/AvatarMaskSwitcher.h"
#include "game/character/CameraCulling.h"
#include "game/character/CameraRotate.h"
#include "game/character/CharacterInput.h"
#include "game/character/CharactorController.h"

namespace game {

void registerPlayerCharacterTypes() {
    // Unlike registerCompanionTypes, this function keeps no flag, so each call passes all six
    // types to the registry again.
    auto& r = engine::Registry::instance();
    r.addComponent<CharactorController>("CharactorController");
    r.addComponent<AnimatorControllerSwitcher>("AnimatorControllerSwitcher");
    r.addComponent<AvatarMaskSwitcher>("AvatarMaskSwitcher");
    r.addComponent<CameraRotate>("CameraRotate");
    r.addComponent<CameraCulling>("CameraCulling");
    r.addComponent<CharacterInput>("CharacterInput");
}

}  // namespace game

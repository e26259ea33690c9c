/*
 * Reads the current input on each update and passes it to the character component, doing nothing
 * when there is none.
 */
#include "game/character/CharacterInput.h"

#include "engine/input/Input.h"
#include "engine/world/character/ThirdPersonCharacter.h"

namespace game {

void CharacterInput::update() {
    auto* character = getComponent<engine::ThirdPersonCharacter>();
    if (!character) return;
    const engine::Input& in = engine::Input::current();
    character->setMove({in.getAxis("Horizontal"), in.getAxis("Vertical")});
    // The inequality acts as an exclusive or: holding Left Shift reverses runByDefault.
    character->setRun(runByDefault != in.getAction(engine::KeyCode::LeftShift));
    if (in.getButtonDown("Jump")) character->setJump(true);
}

void CharacterInput::reflect(engine::TypeBuilder<CharacterInput>& b) {
    b.field("runByDefault", &CharacterInput::runByDefault);
}

}  // namespace game

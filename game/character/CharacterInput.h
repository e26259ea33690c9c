#pragma once

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

// Hands the player's input to the third-person character on the same object: the
// "Horizontal" and "Vertical" axes walk, Left Shift runs, "Jump" jumps. The character is
// hidden while the player drives, which also stops this.
class CharacterInput : public engine::Component {
public:
    bool runByDefault = false;  // touch controls have no run key: the stick runs

    void update() override;

    static void reflect(engine::TypeBuilder<CharacterInput>& b);
};

}  // namespace game

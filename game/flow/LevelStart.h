#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class OV_GameController;

// Starts the level the player chose, once, when the gameplay scene starts: the
// controller keeps the level's own content, starts the chosen vehicle at the level's
// spawn point and shows the level's objective, in that order.
//
// It goes on the controller's object after the controller, so it runs once the
// controller has started and found the ad manager the objective panel's medium
// rectangle needs. Without `controller` it uses the controller on its own object.
class LevelStart : public engine::Component {
public:
    engine::Ref<OV_GameController> controller;

    void start() override;

    static void reflect(engine::TypeBuilder<LevelStart>& b);
};

}  // namespace game

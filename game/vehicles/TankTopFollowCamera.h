#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

// Turns the tank's turret toward where the driving camera looks, `yOffset` degrees
// off to match the model, easing at `rotationSpeed`. Only the driven tank's turret moves.
class TankTopFollowCamera : public engine::Component {
public:
    engine::ObjRef cameraTarget;
    float rotationSpeed = 5.0f;
    float yOffset = 0.0f;

    void start() override;
    void update() override;

    static void reflect(engine::TypeBuilder<TankTopFollowCamera>& b);
};

}  // namespace game

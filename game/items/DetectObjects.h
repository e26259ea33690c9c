#pragma once

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

// A trigger volume in front of the player's vehicle that warns about traffic,
// buildings and people ahead while the player drives it, and takes the warning away 1 s
// after they leave.
class DetectObjects : public engine::Component {
public:
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void HideMessage();

    static void reflect(engine::TypeBuilder<DetectObjects>& b);
};

}  // namespace game

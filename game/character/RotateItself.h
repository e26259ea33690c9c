#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {
class Collider;
}

namespace game {

// Turns a wandering pet to face the player every few seconds (the driven vehicle while
// the player drives, else the walking camera), until the character steps into its zone.
class RotateItself : public engine::Component {
public:
    static RotateItself* instance();

    engine::ObjRef player;
    float updateInterval = 2.0f;

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    void Turn();
    bool playerTriggered() const { return player_Triggered; }

    static void reflect(engine::TypeBuilder<RotateItself>& b);

private:
    bool player_Triggered = false;
};

}  // namespace game

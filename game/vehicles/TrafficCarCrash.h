#pragma once

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

// Turns a traffic car into a wreck when the player hits it hard (any hit by the tank)
// or a missile strikes it, and back into an intact, driving car whenever it is put on
// the road again. Child 1 of the car is its intact body, child 2 its wreck.
class TrafficCarCrash : public engine::Component {
public:
    void onEnable() override;
    void onCollisionEnter(const engine::Collision& collision) override;

    void Crash();
    void Respawn();

    static void reflect(engine::TypeBuilder<TrafficCarCrash>& b);

private:
    void showBody(bool intact);
};

}  // namespace game

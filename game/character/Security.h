#pragma once

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
}  // namespace engine

namespace game {

// The guarded gate of the player's house: it opens for the player, on foot or in any
// of the player's vehicles, and closes when one of them leaves its zone.
class Security : public engine::Component {
public:
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    static bool isPlayerKind(const engine::GameObject& o);
    // Whether the gate is told to stand open.
    bool doorOpen() const;

    static void reflect(engine::TypeBuilder<Security>& b) { b.readOnly("PlayerHouseDoor", &Security::doorOpen); }

private:
    engine::Animator* gateAnimator() const;
    void setDoor(bool open);
};

}  // namespace game

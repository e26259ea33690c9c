#pragma once

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

// Opens the pawn shop's door while the player stands in its zone, through the "door"
// flag of the animation controller on the same object.
class PawanShopDoor : public engine::Component {
public:
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    static void reflect(engine::TypeBuilder<PawanShopDoor>& b);

private:
    void setDoor(const engine::Collider& other, bool open) const;
};

}  // namespace game

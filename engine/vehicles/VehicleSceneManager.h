#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/vehicles/VehicleButton.h"

namespace engine {

class GameObject;
class VehicleController;

// The vehicles' side of a run (a runtime service): which vehicle is the player's and
// the HUD's vehicle buttons. The active player vehicle is the one the player's input
// drives and the chase camera follows; the game registers a vehicle when the player
// gets in or stands at it, and deregisters it when the player leaves.
class VehicleSceneManager {
public:
    static VehicleSceneManager& current();

    VehicleController* activePlayerVehicle() const { return active_.get(); }
    bool hasActivePlayerVehicle() const { return active_.get() != nullptr; }
    // Null deregisters.
    void registerPlayerVehicle(VehicleController* vehicle);
    void deregisterPlayerVehicle() { active_.reset(); }

    void addButton(VehicleButton& button);
    void removeButton(VehicleButton& button);
    // The strongest input of the live buttons of a role, 0 when there is none.
    float buttonInput(VehicleButton::Role role) const;

    static void reflect(TypeBuilder<VehicleSceneManager>& b);

private:
    // Scene binding: the vehicle controller on an object (none deregisters).
    void registerObject(GameObject* object);

    Ref<VehicleController> active_;
    std::vector<Ref<VehicleButton>> buttons_;
};

}  // namespace engine

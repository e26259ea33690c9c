/*
 * Tracks the one active player vehicle and merges the HUD buttons into a single input per role.
 * Both are held through Ref, so the manager owns neither and a destroyed button simply reads as
 * null.
 */
#include "engine/vehicles/VehicleSceneManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/vehicles/VehicleController.h"

namespace engine {

VehicleSceneManager& VehicleSceneManager::current() { return Runtime::current().service<VehicleSceneManager>(); }

void VehicleSceneManager::registerPlayerVehicle(VehicleController* vehicle) { active_.reset(vehicle); }

void VehicleSceneManager::registerObject(GameObject* object) {
    // A null object, or one without a controller, passes null on and so clears the active vehicle.
    registerPlayerVehicle(object ? object->getComponent<VehicleController>() : nullptr);
}

void VehicleSceneManager::addButton(VehicleButton& button) {
    for (const auto& b : buttons_) {
        // Adding a button twice changes nothing.
        if (b.get() == &button) return;
    }
    buttons_.emplace_back(&button);
}

void VehicleSceneManager::removeButton(VehicleButton& button) {
    // Refs of destroyed buttons read as null; they go too.
    std::erase_if(buttons_, [&](const Ref<VehicleButton>& b) { return !b || b.get() == &button; });
}

float VehicleSceneManager::buttonInput(VehicleButton::Role role) const {
    // Starting at 0 means a negative input never wins; inputs of 0.3 and 0.8 in one role give 0.8.
    float best = 0.0f;
    for (const auto& ref : buttons_) {
        const VehicleButton* b = ref.get();
        if (b && b->role == role) best = std::max(best, b->input);
    }
    return best;
}

void VehicleSceneManager::reflect(TypeBuilder<VehicleSceneManager>& b) {
    b.readOnly("hasActivePlayerVehicle", &VehicleSceneManager::hasActivePlayerVehicle)
        .op("RegisterPlayerVehicle", &VehicleSceneManager::registerObject)
        .op("DeRegisterPlayerVehicle", &VehicleSceneManager::deregisterPlayerVehicle);
}

}  // namespace engine

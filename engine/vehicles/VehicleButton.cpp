/*
 * Eases a HUD button's input between 0 and 1 each frame and registers the button with the current
 * VehicleSceneManager for as long as it is enabled. Pointer events only flip `isPressing`;
 * `update` turns that into `input`, which VehicleController gets by role through the manager.
 */
#include "engine/vehicles/VehicleButton.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/vehicles/VehicleController.h"
#include "engine/vehicles/VehicleSceneManager.h"

namespace engine {

bool VehicleButton::usable() const {
    const auto* s = getComponent<Selectable>();
    return !s || s->isUsable();
}

void VehicleButton::onEnable() { VehicleSceneManager::current().addButton(*this); }

// Clearing the press as well as the input keeps a re-enabled button from rising again as if it
// were still held.
void VehicleButton::onDisable() {
    isPressing = false;
    input = 0.0f;
    VehicleSceneManager::current().removeButton(*this);
}

void VehicleButton::update() {
    if (!usable()) {
        isPressing = false;
        input = 0.0f;
    } else {
        const float dt = Time::deltaTime();
        // At a sensitivity of 5, a 0.02 s frame adds 0.1, so a full press takes 0.2 s.
        input = std::clamp(input + (isPressing ? sensitivity * dt : -gravity * dt), 0.0f, 1.0f);
    }
    if (role == Role::Boost) {
        Image* img = gauge.get();
        const VehicleController* v = VehicleSceneManager::current().activePlayerVehicle();
        if (img && v) img->setFillAmount(v->boostGauge());
    }
}

void VehicleButton::reflect(TypeBuilder<VehicleButton>& b) {
    b.field("role", &VehicleButton::role)
        .field("input", &VehicleButton::input)
        .field("sensitivity", &VehicleButton::sensitivity)
        .field("gravity", &VehicleButton::gravity)
        .field("isPressing", &VehicleButton::isPressing)
        .field("gauge", &VehicleButton::gauge)
        .op("OnPointerDown", &VehicleButton::pointerDown)
        .op("OnPointerUp", &VehicleButton::pointerUp);
}

}  // namespace engine

/*
 * Turns the blades and fades the blur disc from the controller's engine power, read anew each
 * frame. Nothing happens while no controller is found.
 */
#include "engine/vehicles/HelicopterRotor.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/vehicles/HelicopterController.h"

namespace engine {

void HelicopterRotor::start() {
    if (!controller) controller = gameObject()->getComponentInParent<HelicopterController>();
}

void HelicopterRotor::update() {
    const HelicopterController* c = controller.get();
    if (!c) return;
    showBlur(c->enginePower());
    // A zero axis cannot be normalised, so the spin is skipped; the blur has already been updated.
    if (glm::length(axis) < 1e-6f) return;
    const float degrees = maxSpeed * c->enginePower() * Time::deltaTime();
    Transform& t = transform();
    // Multiplying on the right turns about the object's own axis. At 1800 degrees per second, half
    // power and a 0.02 s frame, the step is 18 degrees.
    t.setLocalRotation(t.localRotation() * glm::angleAxis(glm::radians(degrees), glm::normalize(axis)));
}

void HelicopterRotor::showBlur(float power) const {
    MeshRenderer* disc = blur.get();
    if (!disc) return;
    // Starts from the current colour so that only the alpha changes.
    Color c = disc->color;
    c.a = std::clamp(power, 0.0f, 1.0f) * std::clamp(blurOpacity, 0.0f, 1.0f);
    disc->setColor(c);
}

void HelicopterRotor::reflect(TypeBuilder<HelicopterRotor>& b) {
    b.field("controller", &HelicopterRotor::controller)
        .field("axis", &HelicopterRotor::axis)
        .field("maxSpeed", &HelicopterRotor::maxSpeed)
        .field("blur", &HelicopterRotor::blur)
        .field("blurOpacity", &HelicopterRotor::blurOpacity);
}

}  // namespace engine

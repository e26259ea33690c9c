/*
 * Turns a rotor by the engine power, so it speeds up and winds down with the engine.
 */
#include "engine/vehicles/HelicopterRotor.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/vehicles/HelicopterController.h"

namespace engine {

void HelicopterRotor::start() {
    if (!controller) controller = gameObject()->getComponentInParent<HelicopterController>();
}

void HelicopterRotor::update() {
    const HelicopterController* c = controller.get();
    // An axis of almost no length has no direction, and normalizing it would divide by about zero.
    if (!c || glm::length(axis) < 1e-6f) return;
    // At half power, 1800 degrees a second and a 0.02 s frame give 18 degrees.
    const float degrees = maxSpeed * c->enginePower() * Time::deltaTime();
    Transform& t = transform();
    t.setLocalRotation(t.localRotation() * glm::angleAxis(glm::radians(degrees), glm::normalize(axis)));
}

void HelicopterRotor::reflect(TypeBuilder<HelicopterRotor>& b) {
    b.field("controller", &HelicopterRotor::controller)
        .field("axis", &HelicopterRotor::axis)
        .field("maxSpeed", &HelicopterRotor::maxSpeed);
}

}  // namespace engine

/*
 * Damps a trailing position towards a point behind and above the target, lets collision shorten
 * it, then aims the camera ahead of the target. The undamped heading sets both the place and the
 * aim.
 */
#include "game/vehicles/HeliFollowCamera.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void HeliFollowCamera::lateUpdate() {
    const engine::GameObject* t = target.get();
    if (!t) return;
    // Holds the forward direction despite its name; subtracting it below is what puts the camera
    // behind.
    glm::vec3 back = t->transform().forward();
    back.y = 0.0f;
    if (glm::dot(back, back) < 1e-6f) back = {0.0f, 0.0f, 1.0f};
    back = glm::normalize(back);
    const glm::vec3 aim = t->transform().position();
    const glm::vec3 wanted = aim - back * distance + glm::vec3(0.0f, height, 0.0f);
    // The first frame jumps into place, so a switch of view never sweeps across the town.
    const float dt = engine::Time::deltaTime();
    // With damping 3 and a 0.02 s frame, k is about 0.058; zero or negative damping follows
    // rigidly.
    const float k = !placed_ || damping <= 0.0f ? 1.0f : 1.0f - std::exp(-dt * damping);
    if (!placed_) collision.reset();
    rig_ = glm::mix(rig_, wanted, k);
    transform().setPosition(collision.resolve(aim, rig_, dt, t->getComponentInParent<engine::Rigidbody>()));
    transform().lookAt(aim + back * lookAhead);
    placed_ = true;
}

void HeliFollowCamera::reflect(engine::TypeBuilder<HeliFollowCamera>& b) {
    b.field("target", &HeliFollowCamera::target)
        .field("distance", &HeliFollowCamera::distance)
        .field("height", &HeliFollowCamera::height)
        .field("lookAhead", &HeliFollowCamera::lookAhead)
        .field("damping", &HeliFollowCamera::damping)
        .field("collision", &HeliFollowCamera::collision);
}

}  // namespace game

/*
 * Checks on each update whether the pedestrian is far from the spawner's player and out of view,
 * then destroys it and gives its slot back to CreateAI, once only.
 */
#include "game/character/PedestrianCleanup.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/Camera.h"
#include "game/character/CreateAI.h"

namespace game {

namespace {

// The game sees the world through a landscape screen; the exact ratio matters little
// for whether a figure is in view.
constexpr float kScreenAspect = 16.0f / 9.0f;

}  // namespace

bool PedestrianCleanup::bodyVisible() const {
    engine::MeshRenderer* body = myBody.get();
    // A missing or disabled body counts as unseen, which leaves the distance alone to decide.
    if (!body || !body->isActiveAndEnabled()) return false;
    return engine::Camera::anySees(body->transform().position(), body->gameObject()->layer(), kScreenAspect);
}

void PedestrianCleanup::update() {
    if (cleared_) return;
    CreateAI* spawner = CreateAI::Instance();
    if (!spawner || !spawner->player) return;
    const float d = glm::length(transform().position() - spawner->player->transform().position());
    // A pedestrian at exactly clearDistance stays, and the camera check runs only for those beyond
    // it.
    if (d <= clearDistance || bodyVisible()) return;
    // Prevents a second release() should update run again before the object is gone.
    cleared_ = true;
    engine::GameObject* root = myRoot ? myRoot.get() : gameObject();
    engine::destroy(root);
    spawner->release();
}

void PedestrianCleanup::reflect(engine::TypeBuilder<PedestrianCleanup>& b) {
    b.field("clearDistance", &PedestrianCleanup::clearDistance)
        .field("myRoot", &PedestrianCleanup::myRoot)
        .field("myBody", &PedestrianCleanup::myBody);
}

}  // namespace game

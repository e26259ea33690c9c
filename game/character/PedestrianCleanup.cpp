/*
 * Destroys its pedestrian when the distance and the view both allow it, then returns the slot to
 * CreateAI. The cheap distance test comes first, so the cameras are searched only for pedestrians
 * already far enough away. Without a spawner, or while its player reference is empty, nothing is
 * removed.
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
    // A missing or disabled body counts as unseen, which leaves the decision to distance alone.
    if (!body || !body->isActiveAndEnabled()) return false;
    const glm::vec3 at = body->transform().position();
    const int layer = body->gameObject()->layer();
    for (engine::Camera* cam : engine::Runtime::current().findObjectsOfType<engine::Camera>()) {
        if (!cam->drawsLayer(layer)) continue;
        // The screen ratio is scaled by the camera's share of the screen: half the width at full
        // height gives 16/9 * 0.5 = 0.89. The lower bound on the height avoids a division by zero.
        const auto p = cam->worldToViewportPoint(at, kScreenAspect * cam->viewportSize.x /
                                                         std::max(cam->viewportSize.y, 1e-3f));
        if (!p) continue;
        if (p->z < cam->nearClip || p->z > cam->cullDistance(layer)) continue;
        // Only the body's position is tested, not its outline, so one point inside the 0 to 1
        // range decides.
        if (p->x >= 0.0f && p->x <= 1.0f && p->y >= 0.0f && p->y <= 1.0f) return true;
    }
    return false;
}

void PedestrianCleanup::update() {
    if (cleared_) return;
    CreateAI* spawner = CreateAI::Instance();
    if (!spawner || !spawner->player) return;
    const float d = glm::length(transform().position() - spawner->player->transform().position());
    if (d <= clearDistance || bodyVisible()) return;
    // Set before the destruction, so that a further update of this component cannot release a
    // second slot for the same pedestrian.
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

/*
 * Eases this object's heading toward the horizontal direction of a camera, frame by frame, while
 * the driven car's id is 15. start picks the camera and update does the turning.
 */
#include "game/vehicles/TankTopFollowCamera.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/flow/OV_GameController.h"
#include "game/vehicles/DrivenVehicle.h"

namespace game {

namespace {
constexpr int32_t kTankId = 15;
}

void TankTopFollowCamera::start() {
    // The controller's camera, when set, replaces the one assigned in the field.
    if (const OV_GameController* gc = OV_GameController::instance(); gc && gc->Rcc_cam) cameraTarget = gc->Rcc_cam;
}

void TankTopFollowCamera::update() {
    const engine::GameObject* cam = cameraTarget.get();
    if (!cam || driven::carId() != kTankId) return;
    glm::vec3 look = cam->transform().forward();
    look.y = 0.0f;
    // A camera looking almost straight up or down has no usable heading, so the current rotation
    // is kept.
    if (glm::dot(look, look) <= 0.01f) return;
    look = glm::normalize(look);
    const float yaw = std::atan2(look.x, look.z) + glm::radians(yOffset);
    const glm::quat target = glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f));
    // At speed 5 and a 0.02 s frame, t is 0.1; the clamp stops a long frame overshooting.
    const float t = std::clamp(rotationSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
    transform().setRotation(glm::slerp(transform().rotation(), target, t));
}

void TankTopFollowCamera::reflect(engine::TypeBuilder<TankTopFollowCamera>& b) {
    b.field("cameraTarget", &TankTopFollowCamera::cameraTarget)
        .field("rotationSpeed", &TankTopFollowCamera::rotationSpeed)
        .field("yOffset", &TankTopFollowCamera::yOffset);
}

}  // namespace game

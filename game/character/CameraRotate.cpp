/*
 * Steers an orbit camera by keeping a wanted yaw, pitch and distance and easing the real pose
 * toward them. Init takes the starting angles from the transform's present rotation and sets both
 * distances to averageDistance; it runs on start and on enable, so a re-enabled camera loses its
 * zoom. lateUpdate turns input into wanted values, eases rotation and distance, and lets the
 * collision object settle the final position. LookAlong skips the easing for a sudden change of
 * heading.
 */
#include "game/character/CameraRotate.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"

namespace game {

namespace {

// Degrees in -180..180, so that a pitch above the horizon stays negative for the clamp.
float signedDegrees(float deg) { return deg > 180.0f ? deg - 360.0f : deg; }

// The fixed fraction the orbit moves toward its wanted pose each frame.
constexpr float kStep = 0.02f;

}  // namespace

float CameraRotate::ClampAngle(float angle, float min, float max) {
    // At most one turn is added or removed: 370 becomes 10, while 730 becomes 370 and is then cut
    // to max.
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return std::clamp(angle, min, max);
}

void CameraRotate::start() { Init(); }

void CameraRotate::onEnable() { Init(); }

void CameraRotate::Init() {
    engine::Transform& t = transform();
    if (!targetObject) {
        engine::GameObject* go = engine::GameObject::create("Cam Target");
        // With a zero targetOffset, a target averageDistance straight ahead puts the orbit exactly
        // where the camera already stands.
        go->transform().setPosition(t.position() + t.forward() * averageDistance);
        targetObject.reset(go);
    }
    currentDistance = averageDistance;
    desiredDistance = averageDistance;
    position = t.position();
    rotation = t.rotation();
    currentRotation = rotation;
    desiredRotation = rotation;
    // The orbit carries on from the heading the camera has. An unsigned angle between
    // axes would mirror a heading west of north (and a look upwards), so a camera shown
    // again after a cut would swing round to the mirrored view.
    const glm::vec3 euler = engine::Transform::toEuler(rotation);
    // A heading of 270 is kept as -90 and a pitch of 350 as -10; left unsigned, that pitch would
    // be clamped to yMaxLimit.
    xDeg = signedDegrees(euler.y);
    yDeg = signedDegrees(euler.x);
    idleTimer = 0.0f;
    idleSmooth = 0.0f;
    collision.reset();
    position = targetObject->transform().position() - (rotation * glm::vec3(0, 0, 1) * currentDistance + targetOffset);
}

void CameraRotate::LookAlong(float yawDegrees) {
    xDeg = yawDegrees;
    // Setting the stored rotations and the transform together leaves lateUpdate no turn to ease
    // across.
    desiredRotation = currentRotation = rotation = engine::Transform::fromEuler({yDeg, xDeg, 0.0f});
    engine::Transform& t = transform();
    t.setRotation(rotation);
    if (const engine::GameObject* target = targetObject.get()) {
        position = target->transform().position() - (rotation * glm::vec3(0, 0, 1) * currentDistance + targetOffset);
        t.setPosition(position);
    }
}

void CameraRotate::lateUpdate() {
    const engine::GameObject* target = targetObject.get();
    if (!target) return;
    const engine::Input& in = engine::Input::current();
    const float mouseX = in.getAxis("Mouse X");
    const float mouseY = in.getAxis("Mouse Y");
    const float scroll = in.getAxis("Mouse ScrollWheel");
    const float zoom = static_cast<float>(zoomSpeed);

    if (in.getMouseButton(2) && in.getKey(engine::KeyCode::LeftAlt) && in.getKey(engine::KeyCode::LeftControl)) {
        // At distance 5 and the default zoomSpeed of 40, a mouseY of 1 gives 5 * -0.1, so the
        // wanted distance falls to 4.5.
        desiredDistance += std::abs(desiredDistance) * (mouseY * -kStep * zoom * 0.125f);
    }

    xDeg += mouseX * xSpeed * kStep;
    yDeg -= mouseY * ySpeed * kStep;
    // The clamped value is stored back, so pushing on past a limit builds up no excess that must
    // be undone first.
    yDeg = ClampAngle(yDeg, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));

    engine::Transform& t = transform();
    desiredRotation = engine::Transform::fromEuler({yDeg, xDeg, 0.0f});
    currentRotation = t.rotation();
    // With the default zoomDampening, 0.02 * 5 covers a tenth of the remaining turn per call,
    // whatever the frame time.
    rotation = glm::slerp(currentRotation, desiredRotation, kStep * zoomDampening);
    t.setRotation(rotation);

    // Scaling by the distance keeps zoom steps proportional: by default a scroll of 0.1 takes 0.4
    // off a distance of 5 and 0.8 off 10.
    desiredDistance -= scroll * kStep * zoom * std::abs(desiredDistance);
    desiredDistance = std::clamp(desiredDistance, minDistance, maxDistance);
    currentDistance += (desiredDistance - currentDistance) * std::clamp(kStep * zoomDampening, 0.0f, 1.0f);

    const glm::vec3 centre = target->transform().position();
    position = centre - (rotation * glm::vec3(0, 0, 1) * currentDistance + targetOffset);
    // The target sits inside the character, whose own body is no wall.
    const engine::Rigidbody* own = target->getComponentInParent<engine::Rigidbody>();
    // Only the transform receives the pulled-in point; currentDistance stays as steered, so the
    // orbit's own distance is still there once the wall is gone.
    t.setPosition(collision.resolve(centre, position, engine::Time::deltaTime(), own));
}

void CameraRotate::reflect(engine::TypeBuilder<CameraRotate>& b) {
    b.field("targetObject", &CameraRotate::targetObject)
        .field("targetOffset", &CameraRotate::targetOffset)
        .field("averageDistance", &CameraRotate::averageDistance)
        .field("maxDistance", &CameraRotate::maxDistance)
        .field("minDistance", &CameraRotate::minDistance)
        .field("xSpeed", &CameraRotate::xSpeed)
        .field("ySpeed", &CameraRotate::ySpeed)
        .field("yMinLimit", &CameraRotate::yMinLimit)
        .field("yMaxLimit", &CameraRotate::yMaxLimit)
        .field("zoomSpeed", &CameraRotate::zoomSpeed)
        .field("panSpeed", &CameraRotate::panSpeed)
        .field("zoomDampening", &CameraRotate::zoomDampening)
        .field("rotateOnOff", &CameraRotate::rotateOnOff)
        .field("collision", &CameraRotate::collision)
        .readOnly("pitch", &CameraRotate::pitch)
        .readOnly("yaw", &CameraRotate::yaw)
        .readOnly("distance", &CameraRotate::distance)
        .readOnly("shownDistance", &CameraRotate::shownDistance)
        .readOnly("pulledIn", &CameraRotate::pulledIn)
        .op("Init", &CameraRotate::Init);
}

}  // namespace game

/*
 * Poses a camera rig around the followed board. update switches the camera on or off, eases the
 * field of view and counts down the time since the last drag, while lateUpdate places the rig
 * through follow. Both dragging and the glide back work by changing orbitX and orbitY, which
 * follow turns into a smoothed orbit rotation. When the countdown ends, ResetCamera starts
 * smoothReset, and a new drag stops that routine so the two never steer the angles together.
 */
#include "game/vehicles/CustomCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/Ease.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene3d/Camera.h"
#include "game/character/CharactorController.h"
#include "game/services/InstanceSlot.h"
#include "game/vehicles/HoverBoardStats.h"

namespace game {

namespace {
const glm::vec3 kUp(0.0f, 1.0f, 0.0f);

// Angles are in degrees.
glm::quat euler(float pitch, float yaw, float roll) { return engine::Transform::fromEuler({pitch, yaw, roll}); }
}  // namespace

CustomCamera* CustomCamera::instance() { return InstanceSlot<CustomCamera>::get(); }

void CustomCamera::awake() {
    auto& slot = InstanceSlot<CustomCamera>::current();
    // The first camera keeps the slot. A duplicate must leave before the lines below, or it would
    // publish itself while being destroyed.
    if (slot.instance && slot.instance.get() != this) {
        engine::destroy(gameObject());
        return;
    }
    slot.instance.reset(this);
    if (!thisCam) thisCam.reset(gameObject()->getComponentInChildren<engine::Camera>(true));
}

void CustomCamera::onDestroy() {
    auto& slot = InstanceSlot<CustomCamera>::current();
    // A duplicate destroyed by awake also comes through here, and without this test it would clear
    // the surviving camera's entry.
    if (slot.instance.get() == this) slot.instance.reset();
}

void CustomCamera::onEnable() {
    // The camera comes on as the rider mounts: it follows the board the character
    // stands at, or the one board there is when the character is not at one.
    const CharactorController* character = CharactorController::instance();
    const HoverBoardStats* board = character ? character->HoverboardOutPose.get() : nullptr;
    if (!board) board = HoverBoardStats::Instance();
    // With no board found, playerCar keeps whatever it held before.
    if (board) playerCar = board->gameObject();
}

engine::GameObject* CustomCamera::cameraObject() const {
    const engine::Camera* cam = thisCam.get();
    // A camera on the rig itself is switched and posed with the rig, never on its own:
    // switching the rig's object off would stop this component for good.
    return cam && cam->gameObject() != gameObject() ? cam->gameObject() : nullptr;
}

void CustomCamera::update() {
    engine::GameObject* camObject = cameraObject();
    // Set only when the camera sits on the rig itself; then the component is switched instead of
    // the object, so this update keeps running and can switch it on again.
    engine::Camera* own = camObject ? nullptr : thisCam.get();
    // While not rendering, the field of view and the drag countdown stand still and resume where
    // they stopped.
    if (!isRendering) {
        if (camObject && camObject->activeSelf()) camObject->setActive(false);
        if (own && own->enabled()) own->setEnabled(false);
        return;
    }
    if (camObject && !camObject->activeSelf()) camObject->setActive(true);
    if (own && !own->enabled()) own->setEnabled(true);
    if (!playerCar) {
        GetTarget();
        return;
    }
    const float dt = engine::Time::deltaTime();
    if (index > 0.0f) index = std::max(0.0f, index - 5.0f * dt);
    if (engine::Camera* cam = thisCam.get()) {
        // Closes a share of the gap each frame: at 0.02 s the share is 0.1, so going from 50 to 80
        // starts with a step to 53. The cap at 1 keeps a long frame from overshooting.
        cam->fieldOfView += (targetFieldOfView - cam->fieldOfView) * std::min(1.0f, dt * 5.0f);
    }
    dragTimer -= dt;
    // ResetCamera clears isDragDeduct, so the glide starts once per drag although the timer stays
    // below zero afterwards.
    if (dragTimer <= 0.0f && isDragDeduct) ResetCamera();
}

void CustomCamera::GetTarget() {
    if (!playerCar) return;
    if (TPSAutoFocus) startRoutine(autoFocus());
    ResetCamera();
}

engine::Routine CustomCamera::autoFocus() { co_await engine::WaitSeconds{5.0f}; }

void CustomCamera::ResetCamera() {
    isDragDeduct = false;
    TPSTiltAngle = 0.0f;
    collisionOffset = glm::vec3(0.0f);
    collisionRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // An unfinished glide is stopped first; two at once would pull the orbit angles from different
    // starting values.
    if (resetRoutine_) stopRoutine(resetRoutine_);
    resetRoutine_ = startRoutine(smoothReset());
}

// Records every starting value once and blends from it to the rest pose, so each frame depends
// only on the elapsed time and not on the previous frame's result. The orbit angles end at 0,
// behind the board.
engine::Routine CustomCamera::smoothReset() {
    resetting_ = true;
    engine::GameObject* camObject = cameraObject();
    engine::GameObject* pivotObject = pivot.get();
    const glm::vec3 camFrom = camObject ? camObject->transform().localPosition() : glm::vec3(0.0f);
    const glm::quat camRotFrom = camObject ? camObject->transform().localRotation() : glm::quat(1, 0, 0, 0);
    const glm::vec3 pivotFrom = pivotObject ? pivotObject->transform().localPosition() : glm::vec3(0.0f);
    const glm::quat pivotRotFrom = pivotObject ? pivotObject->transform().localRotation() : glm::quat(1, 0, 0, 0);
    const float xFrom = orbitX, yFrom = orbitY;
    const engine::Camera* cam = thisCam.get();
    const float fovFrom = cam ? cam->fieldOfView : normalFOV;
    // A camera on its own object comes to rest with this local pitch, on top of the rig's own
    // rotation; a camera on the rig skips the step.
    const glm::quat camRotTo = euler(-20.5f, 0.0f, 0.0f);
    float elapsed = 0.0f;
    while (elapsed < kResetSeconds) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
        const float t = engine::applyEase(engine::Ease::InOutSine, elapsed / kResetSeconds);
        if (camObject) {
            camObject->transform().setLocalPosition(glm::mix(camFrom, glm::vec3(0.0f), t));
            camObject->transform().setLocalRotation(glm::slerp(camRotFrom, camRotTo, t));
        }
        if (pivotObject) {
            pivotObject->transform().setLocalPosition(glm::mix(pivotFrom, collisionOffset, t));
            pivotObject->transform().setLocalRotation(glm::slerp(pivotRotFrom, collisionRotation, t));
        }
        // Halfway through, at 0.4 s, the ease gives 0.5, so a glide that began at orbitX 90 has
        // reached 45.
        orbitX = xFrom + (0.0f - xFrom) * t;
        orbitY = yFrom + (0.0f - yFrom) * t;
        if (engine::Camera* c = thisCam.get()) c->fieldOfView = fovFrom + (normalFOV - fovFrom) * t;
    }
    // resetting_ stays true for another 0.8 s after the motion has ended.
    co_await engine::WaitSeconds{kResetSeconds};
    resetting_ = false;
}

// Only moves the angles and restarts the three-second countdown; follow applies the limits and the
// smoothing. With DragOff set, a drag neither turns the view nor delays the glide back.
void CustomCamera::OnDrag(glm::vec2 delta) {
    if (DragOff) return;
    isDragDeduct = true;
    // At the default speed of 50 one unit turns 0.05 degrees, so a drag of 200 units turns the
    // view by 10.
    orbitX += delta.x * orbitXSpeed / 1000.0f;
    orbitY -= delta.y * orbitYSpeed / 1000.0f;
    dragTimer = dragResetTime;
    // A drag takes over from a glide back that is still under way.
    if (resetRoutine_) {
        stopRoutine(resetRoutine_);
        resetRoutine_ = {};
        // Cleared by hand because a stopped routine never reaches the line that does it.
        resetting_ = false;
    }
}

void CustomCamera::lateUpdate() {
    const engine::GameObject* target = playerCar.get();
    // With the target gone or inactive the rig holds its last pose.
    if (!isRendering || !target || !target->activeInHierarchy()) return;
    follow();
}

// The order matters: the rig is placed from the board, aimed at it, shifted along its own axes,
// tilted, and only then tested for obstacles, so the test sees the final position. The position is
// rebuilt from the board each frame, so a shortened view does not carry over into the next one.
void CustomCamera::follow() {
    const engine::Transform& t = playerCar->transform();
    const float dt = engine::Time::deltaTime();
    wantedRotation = t.rotation();
    // Only 1 swings the rig round to the front of the board; any other value, the default -1
    // included, leaves it behind.
    if (direction == 1) wantedRotation = glm::angleAxis(glm::radians(180.0f), kUp) * wantedRotation;
    // During the first second of game time the rotation snaps to the board, so the view does not
    // start by swinging round from the identity rotation.
    if (engine::Time::time() < 1.0) {
        currentRotation = wantedRotation;
    } else {
        // Only the rotation lags; the position follows the board exactly. With damping 5 and a
        // 0.02 s frame about 0.095 of the turn is made up.
        currentRotation = glm::slerp(currentRotation, wantedRotation, 1.0f - std::exp(-dt * TPSRotationDamping));
    }
    targetPosition = t.position();
    engine::Transform& me = transform();
    // For an unrotated board and no orbit the defaults put the rig 6 behind and 2 above it, at (0,
    // 2, -6) from its position.
    me.setPosition(targetPosition - (currentRotation * orbitRotation) * glm::vec3(0, 0, 1) * TPSDistance +
                   kUp * TPSHeight);
    me.lookAt(targetPosition);
    // Done after lookAt without aiming again, so the offsets slide the board within the picture
    // instead of turning the view back to its centre.
    me.setPosition(me.position() + me.right() * TPSOffsetX + me.up() * TPSOffsetY);
    const float pitch = TPSPitchAngle * (1.0f - 0.25f * std::min(1.0f, dt));
    const float roll = TPSYawAngle + std::clamp(TPSTiltAngle, -TPSTiltMaximum, TPSTiltMaximum);
    // Multiplied on the right, so pitch and roll turn about the camera's own axes rather than the
    // world's.
    me.setRotation(me.rotation() * euler(pitch, 0.0f, roll));
    const glm::vec3 pivotPoint = targetPosition + kUp * pivotHeight;
    me.setPosition(collision.resolve(pivotPoint, me.position(), dt, playerCar->getComponentInParent<engine::Rigidbody>()));
    collisionRotation = glm::slerp(collisionRotation, glm::quat(1, 0, 0, 0), std::min(1.0f, dt * 5.0f));
    orbitY = std::clamp(orbitY, minOrbitY, maxOrbitY);
    // Keeps the angle small without changing the view: 365 becomes 5, the same rotation. One turn
    // is taken off per frame.
    if (orbitX > 360.0f) orbitX -= 360.0f;
    if (orbitX < -360.0f) orbitX += 360.0f;
    // Computed after the rig has been placed, so a change of the angles shows from the next frame
    // on.
    orbitRotation = glm::slerp(orbitRotation, euler(orbitY, orbitX, 0.0f), std::min(1.0f, orbitSmooth * dt));
}

void CustomCamera::StartCameraAnimation() {
    if (AnimatedCamera) AnimatedCamera->setActive(true);
    // update does the actual switching off when it next sees this flag, and following pauses as
    // well until the call below restores it after 5 s.
    isRendering = false;
    invoke("OffStartCameraAnimation", 5.0f);
}

void CustomCamera::OffStartCameraAnimation() {
    if (AnimatedCamera) AnimatedCamera->setActive(false);
    isRendering = true;
}

void CustomCamera::FinalCameraAnimation() {
    if (engine::Camera* cam = thisCam.get()) cam->setEnabled(false);
}

// Takes the first live component whose object is active and tagged "Player". The search stops
// there because an object with several components turns up several times. With no match the
// present target stays.
void CustomCamera::AssignPlayerCar() {
    for (engine::Component* c : engine::Runtime::current().liveComponents()) {
        engine::GameObject* o = !c || c->isDestroyed() ? nullptr : c->gameObject();
        if (o && o->compareTag("Player") && o->activeInHierarchy()) {
            AssignPlayerCar(o);
            return;
        }
    }
}

void CustomCamera::AssignPlayerCar(engine::GameObject* target) {
    playerCar = target;
    // A new target also starts the glide back to the rest pose; a null target ends there.
    GetTarget();
}

// Sets only the goal; update eases the lens towards it.
void CustomCamera::SetSprintFOV(bool sprint) { targetFieldOfView = sprint ? SprintFOV : normalFOV; }

void CustomCamera::ToggleCamera(bool state) { isRendering = state; }

void CustomCamera::RemoveTarget() {
    // Detached first, so the camera's object no longer moves with the rig once the target is
    // dropped.
    if (engine::GameObject* camObject = cameraObject()) camObject->setParent(nullptr, true);
    playerCar = nullptr;
}

// The two AssignPlayerCar overloads need casts to pick one, and they are registered under
// different names so callers can tell them apart.
void CustomCamera::reflect(engine::TypeBuilder<CustomCamera>& b) {
    using C = CustomCamera;
    b.field("AnimatedCamera", &C::AnimatedCamera)
        .field("isRendering", &C::isRendering)
        .field("useInput", &C::useInput)
        .field("useOcclusion", &C::useOcclusion)
        .field("playerCar", &C::playerCar)
        .field("thisCam", &C::thisCam)
        .field("pivot", &C::pivot)
        .field("occlusionLayerMask", &C::occlusionLayerMask)
        .field("direction", &C::direction)
        .field("TPSDistance", &C::TPSDistance)
        .field("TPSHeight", &C::TPSHeight)
        .field("TPSHeightDamping", &C::TPSHeightDamping)
        .field("TPSRotationDamping", &C::TPSRotationDamping)
        .field("TPSTiltMaximum", &C::TPSTiltMaximum)
        .field("TPSTiltMultiplier", &C::TPSTiltMultiplier)
        .field("TPSYawAngle", &C::TPSYawAngle)
        .field("TPSPitchAngle", &C::TPSPitchAngle)
        .field("TPSOffsetX", &C::TPSOffsetX)
        .field("TPSOffsetY", &C::TPSOffsetY)
        .field("TPSAutoFocus", &C::TPSAutoFocus)
        .field("targetFieldOfView", &C::targetFieldOfView)
        .field("normalFOV", &C::normalFOV)
        .field("SprintFOV", &C::SprintFOV)
        .field("orbitX", &C::orbitX)
        .field("orbitY", &C::orbitY)
        .field("minOrbitY", &C::minOrbitY)
        .field("maxOrbitY", &C::maxOrbitY)
        .field("orbitXSpeed", &C::orbitXSpeed)
        .field("orbitYSpeed", &C::orbitYSpeed)
        .field("orbitSmooth", &C::orbitSmooth)
        .field("resetSmooth", &C::resetSmooth)
        .field("orbitResetTimer", &C::orbitResetTimer)
        .field("oldOrbitX", &C::oldOrbitX)
        .field("oldOrbitY", &C::oldOrbitY)
        .field("DragOff", &C::DragOff)
        .field("collision", &C::collision)
        .field("pivotHeight", &C::pivotHeight)
        .readOnly("isDragDeduct", &C::dragged)
        .op("OnDragX", &C::OnDragX)
        .op("OnDragY", &C::OnDragY)
        .op("ResetCamera", &C::ResetCamera)
        .op("GetTarget", &C::GetTarget)
        .op("StartCameraAnimation", &C::StartCameraAnimation)
        .op("OffStartCameraAnimation", &C::OffStartCameraAnimation)
        .op("FinalCameraAnimation", &C::FinalCameraAnimation)
        .op("AssignPlayerCar", static_cast<void (C::*)(engine::GameObject*)>(&C::AssignPlayerCar))
        .op("AssignPlayerTagged", static_cast<void (C::*)()>(&C::AssignPlayerCar))
        .op("SetSprintFOV", &C::SetSprintFOV)
        .op("ToggleCamera", &C::ToggleCamera)
        .op("RemoveTarget", &C::RemoveTarget);
}

}  // namespace game

/*
 * Moves the camera one step per frame. Each update first looks for a new target, which records the
 * current pose and restarts the clock, then blends from that pose to the goal's present one;
 * isLerping skips the blend once the glide is over.
 */
#include "game/bidding/CameraFollowLerp.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void CameraFollowLerp::update() {
    engine::GameObject* wanted = target.get();
    // Clearing target does not stop a glide, because currentTarget keeps the goal.
    if (wanted && wanted != currentTarget.get()) {
        startPosition = transform().position();
        startRotation = transform().rotation();
        currentTarget.reset(wanted);
        elapsedTime = 0.0f;
        isLerping = true;
    }
    if (!isLerping) return;
    engine::GameObject* goal = currentTarget.get();
    if (!goal) {
        // The spot was removed with its layout mid-glide: stay where we are.
        isLerping = false;
        return;
    }
    elapsedTime += engine::Time::deltaTime();
    // A zero or negative duration from the scene means "jump there".
    const float t = duration > 0.0f ? std::clamp(elapsedTime / duration, 0.0f, 1.0f) : 1.0f;
    // The blend is linear and the goal is read again each frame: at 1.5 of 3 seconds the camera is
    // halfway to where the goal is now.
    const glm::vec3 to = goal->transform().position();
    transform().setPosition(startPosition + (to - startPosition) * t);
    transform().setRotation(glm::slerp(startRotation, goal->transform().rotation(), t));
    if (t >= 1.0f) isLerping = false;
}

void CameraFollowLerp::reflect(engine::TypeBuilder<CameraFollowLerp>& b) {
    b.field("target", &CameraFollowLerp::target)
        .field("currentTarget", &CameraFollowLerp::currentTarget)
        .field("startPosition", &CameraFollowLerp::startPosition)
        .readOnly("startRotation", &CameraFollowLerp::startEuler)
        .field("elapsedTime", &CameraFollowLerp::elapsedTime)
        .field("duration", &CameraFollowLerp::duration)
        .field("isLerping", &CameraFollowLerp::isLerping);
}

}  // namespace game

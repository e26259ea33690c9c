/*
 * Moves a part between a closed pose and an open one by following an animator's bool. `awake`
 * captures the closed pose, and `update` steps a linear openness between 0 and 1 towards the flag.
 * `apply` then eases that value and sets the pose.
 */
#include "engine/media/DoorMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

GameObject* DoorMotion::movingPart() const {
    if (GameObject* m = moving.get()) return m;
    return gameObject();
}

// The closed pose is read once from whichever part is selected now, so `moving` has to be set
// before this runs.
void DoorMotion::awake() {
    if (!animator) animator.reset(getComponent<Animator>());
    const Transform& t = movingPart()->transform();
    closedPosition_ = t.localPosition();
    closedRotation_ = t.localRotation();
}

void DoorMotion::update() {
    Animator* a = animator.get();
    if (!a) {
        if (!warned_) log::warn("door {} has no animator to read '{}' from", gameObject()->name(), parameter);
        warned_ = true;
        return;
    }
    const float target = a->getBool(parameter) ? 1.0f : 0.0f;
    if (openness_ == target) return;
    // The share of the full travel made this frame: 0.5 s of a 2 s duration is 0.25. A zero,
    // negative or non-finite duration gives 1, which finishes the move in one update.
    const float rate = duration > 0.0f && std::isfinite(duration) ? Time::deltaTime() / duration : 1.0f;
    // Clamping to the target makes openness land on it exactly, which the equality test above
    // relies on to stop.
    openness_ = target > openness_ ? std::min(target, openness_ + rate) : std::max(target, openness_ - rate);
    apply();
}

void DoorMotion::apply() {
    const float k = applyEase(ease, openness_);
    Transform& t = movingPart()->transform();
    // Built from the stored closed pose each time, not from the current one, so rounding errors do
    // not add up. With a Back curve `k` can pass 1 or dip below 0, and the part overshoots.
    t.setLocalPosition(closedPosition_ + openOffset * k);
    t.setLocalRotation(closedRotation_ * Transform::fromEuler(openRotation * k));
}

void DoorMotion::reflect(TypeBuilder<DoorMotion>& b) {
    b.field("animator", &DoorMotion::animator)
        .field("parameter", &DoorMotion::parameter)
        .field("moving", &DoorMotion::moving)
        .field("openRotation", &DoorMotion::openRotation)
        .field("openOffset", &DoorMotion::openOffset)
        .field("duration", &DoorMotion::duration)
        .field("ease", &DoorMotion::ease)
        .readOnly("openness", &DoorMotion::openness);
}

}  // namespace engine

/*
 * Turns an object's movement into footstep sounds. Every update adds the distance moved since the
 * last one, and when a stride is full it looks up the ground below and plays one of that surface's
 * clips. The ray is cast only when a step is due, not every frame. Enabling forgets the last
 * position, so the first update only notes where the object is.
 */
#include "engine/media/FootstepSounds.h"

#include <cmath>


#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/MathHelpers.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace engine {

namespace {
constexpr float kLongestStep = 3.0f;  // metres in one frame: more is a teleport, not a walk
constexpr float kFeetBelow = 1.2f;    // how far under the object the ground may be
}  // namespace

void FootstepSounds::Surface::reflect(RecordBuilder<Surface>& r) {
    r.field("layer", &Surface::layer).field("clips", &Surface::clips);
}

void FootstepSounds::onEnable() {
    placed_ = false;
    walked_ = 0.0f;
}

const FootstepSounds::Surface* FootstepSounds::underfoot() const {
    // The ray starts half a metre above the object, so a pivot level with the ground or slightly
    // inside it still finds the surface.
    const uint32_t mask = Physics::kDefaultRaycastLayers & ~Layers::mask(throughLayers);
    const auto hit = Physics::raycast(transform().position() + glm::vec3(0, 0.5f, 0), glm::vec3(0, -1, 0),
                                      0.5f + kFeetBelow, mask, QueryTriggers::Ignore);
    if (!hit || !hit->collider || !hit->collider->gameObject()) return nullptr;
    const int layer = hit->collider->gameObject()->layer();
    const Surface* any = nullptr;
    for (const Surface& s : surfaces) {
        // Skipping surfaces without clips also keeps the modulo in update() from dividing by zero.
        if (s.clips.empty()) continue;
        if (s.layer.empty()) {
            // The first surface without a layer is kept as a fallback; a match by name wins
            // wherever it stands in the list.
            if (!any) any = &s;
        } else if (Layers::nameToLayer(s.layer) == layer) {
            return &s;
        }
    }
    return any;
}

void FootstepSounds::update() {
    const glm::vec3 here = transform().position();
    if (!placed_) {
        last_ = here;
        placed_ = true;
        return;
    }
    const float moved = flatDistance(here, last_);
    last_ = here;
    if (moved > kLongestStep || !std::isfinite(moved)) {
        walked_ = 0.0f;
        return;
    }
    walked_ += moved;
    // The floor of 0.2 keeps a zero or negative stride from stepping every frame.
    if (walked_ < std::max(0.2f, stride)) return;
    walked_ = 0.0f;
    const Surface* s = underfoot();
    AudioSource* source = gameObject()->getComponent<AudioSource>();
    if (!s || !source) return;
    // turn_ has moved on before the volume is worked out: on the first step it is 1, 7 % 5 is 2,
    // and the volume is 0.875. The volumes repeat every five steps.
    const std::string& clip = s->clips[turn_++ % s->clips.size()];
    // Feet never land twice the same: a little softer or harder each time.
    source->playOneShot(clip, 0.75f + 0.25f * float((turn_ * 7) % 5) / 4.0f);
}

void FootstepSounds::reflect(TypeBuilder<FootstepSounds>& b) {
    b.field("surfaces", &FootstepSounds::surfaces)
        .field("stride", &FootstepSounds::stride)
        .field("throughLayers", &FootstepSounds::throughLayers);
}

}  // namespace engine

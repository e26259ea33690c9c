/*
 * Answers whether something stands between two objects by casting a fresh physics line on each
 * read and returning the path of the object hit, from which the header's `blocked()` is derived.
 */
#include "engine/physics/LineOfSight.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace engine {

std::string LineOfSight::blocker() const {
    const GameObject* a = from.get();
    const GameObject* b = to.get();
    // With either end null there is no line to cast, and the empty answer makes `blocked` read
    // false.
    if (!a || !b) return {};
    std::vector<std::string> unknown;
    const uint32_t mask = layers.empty() ? Physics::kDefaultRaycastLayers : Layers::mask(layers, &unknown);
    // Layer names are looked up again on each read, so an unknown one is warned about each time.
    for (const std::string& name : unknown) log::warn("line of sight on '{}': no layer named '{}'", gameObject()->path(), name);
    const auto hit = Physics::linecast(a->transform().position(), b->transform().position() + toOffset, mask,
                                       QueryTriggers::Ignore);
    return hit ? hit->collider->gameObject()->path() : std::string();
}

void LineOfSight::reflect(TypeBuilder<LineOfSight>& b) {
    b.field("from", &LineOfSight::from)
        .field("to", &LineOfSight::to)
        .field("toOffset", &LineOfSight::toOffset)
        .field("layers", &LineOfSight::layers)
        .readOnly("blocked", &LineOfSight::blocked)
        .readOnly("blocker", &LineOfSight::blocker);
}

}  // namespace engine

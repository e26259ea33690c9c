#include "app/headless/world/WorldCommands.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "app/headless/scenario/Literals.h"
#include "app/headless/scenario/ScenarioCommand.h"
#include "app/headless/scenario/ScenarioContext.h"
#include "app/headless/scenario/ScenarioExtensions.h"
#include "app/headless/scenario/ScriptError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace frontend {

namespace {

// How far above the other object the search for the ground starts (over a low step or
// kerb, under a garage's roof) and how far down it looks.
constexpr float kAboveToSearch = 1.5f;
constexpr float kGroundSearch = 50.0f;

float numberOf(const ScenarioToken& t) {
    // The syntax has already taken the word as a number.
    return static_cast<float>(*literals::number(t.text));
}

void inputCommand(const ScenarioCommand& c, ScenarioContext&) {
    const std::string& axis = c.args[0].text;
    if (!engine::Input::isAxisName(axis)) {
        throw ScriptError("unknown input axis " + literals::written(c.args[0]) +
                          " (expected Horizontal, Vertical, Mouse X, Mouse Y or Mouse ScrollWheel)");
    }
    engine::Input::current().holdAxis(axis, numberOf(c.args[1]));
}

// Moves the object and brings every body in it to rest there: a vehicle teleported at
// speed arrives standing, not still driving.
void place(engine::GameObject& o, const glm::vec3& position, const glm::quat& rotation) {
    o.transform().setPositionAndRotation(position, rotation);
    for (engine::Rigidbody* rb : o.getComponentsInChildren<engine::Rigidbody>(true)) {
        rb->setVelocity(glm::vec3(0.0f));
        rb->setAngularVelocity(glm::vec3(0.0f));
    }
}

bool partOf(const engine::GameObject* o, const engine::GameObject& root) {
    for (; o; o = o->parent()) {
        if (o == &root) return true;
    }
    return false;
}

// The height of the first solid surface below `above`, the object's own colliders left
// out (a player stands on the ground, not on its own capsule).
std::optional<float> groundBelow(const glm::vec3& above, const engine::GameObject& mover) {
    engine::Physics::syncTransforms();
    std::optional<float> nearest;
    float best = 0.0f;
    for (const engine::RaycastHit& hit :
         engine::Physics::raycastAll(above, glm::vec3(0, -1, 0), kGroundSearch, engine::Physics::kDefaultRaycastLayers,
                                     engine::QueryTriggers::Ignore)) {
        if (!hit.collider || partOf(hit.collider->gameObject(), mover)) continue;
        if (!nearest || hit.distance < best) {
            best = hit.distance;
            nearest = hit.point.y;
        }
    }
    return nearest;
}

// The lowest point of a collider, upright as placed objects stand. Worked out from its
// shape, not from the physics world, so that a hidden character (one driving a vehicle)
// still has feet.
std::optional<float> bottomOf(const engine::Collider& c) {
    const engine::Transform& t = c.gameObject()->transform();
    const glm::vec3 scale = t.lossyScale();
    const float y = t.position().y;
    if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&c)) {
        return y + (box->center().y - 0.5f * box->size().y) * scale.y;
    }
    if (const auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(&c)) {
        const float reach = capsule->direction() == 1 ? 0.5f * capsule->height() : capsule->radius();
        return y + (capsule->center().y - reach) * scale.y;
    }
    if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(&c)) {
        const float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
        return y + sphere->center().y * scale.y - sphere->radius() * largest;
    }
    if (c.isActiveAndEnabled()) return c.bounds().min.y;
    return std::nullopt;
}

// How far the object's origin sits above the bottom of its solid colliders: a
// character's capsule is centred on its origin, a walker without one stands on it. Of a
// shown object only the shown parts count; a hidden one is measured whole.
float originAboveFeet(const engine::GameObject& o) {
    std::optional<float> lowest;
    for (const engine::Collider* c : o.getComponentsInChildren<engine::Collider>(!o.activeInHierarchy())) {
        if (c->isTrigger() || !c->enabled()) continue;
        const auto bottom = bottomOf(*c);
        if (bottom) lowest = lowest ? std::min(*lowest, *bottom) : *bottom;
    }
    return lowest ? o.transform().position().y - *lowest : 0.0f;
}

// D metres along the other object's level forward, turned to face it, its feet on the
// ground below; where there is none (a floorless test scene) it keeps its height.
void placeInFront(engine::GameObject& o, const engine::GameObject& of, float metres) {
    const glm::vec3 base = of.transform().position();
    glm::vec3 ahead = of.transform().forward();
    ahead.y = 0.0f;
    if (glm::length(ahead) < 1e-4f) ahead = glm::vec3(0, 0, 1);  // it faces straight up or down
    ahead = glm::normalize(ahead);
    glm::vec3 at = base + ahead * metres;
    const auto ground = groundBelow(glm::vec3(at.x, base.y + kAboveToSearch, at.z), o);
    at.y = ground ? *ground + originAboveFeet(o) : o.transform().position().y;
    // Facing back along `ahead`; at no distance there is nothing to face, so keep its own.
    const glm::quat facing =
        metres > 0.0f ? glm::angleAxis(std::atan2(-ahead.x, -ahead.z), glm::vec3(0, 1, 0)) : o.transform().rotation();
    place(o, at, facing);
}

void teleportCommand(const ScenarioCommand& c, ScenarioContext& ctx) {
    engine::GameObject& o = ctx.object(c.args[0]);
    if (c.form == 3) {
        placeInFront(o, ctx.object(c.args[2]), numberOf(c.args[3]));
        return;
    }
    if (c.form == 2) {
        const engine::GameObject& to = ctx.object(c.args[1]);
        place(o, to.transform().position(), to.transform().rotation());
        return;
    }
    const glm::vec3 at(numberOf(c.args[1]), numberOf(c.args[2]), numberOf(c.args[3]));
    // Without a heading the object keeps the way it faces.
    const glm::quat turn = c.form == 1 ? glm::angleAxis(glm::radians(numberOf(c.args[4])), glm::vec3(0, 1, 0))
                                       : o.transform().rotation();
    place(o, at, turn);
}

}  // namespace

void installWorldCommands(ScenarioExtensions& extensions) {
    extensions.addCommand("input", inputCommand);
    extensions.addCommand("teleport", teleportCommand);
}

}  // namespace frontend

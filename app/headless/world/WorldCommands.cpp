#include "app/headless/world/WorldCommands.h"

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
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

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
    for (const engine::RaycastHit& hit : engine::Physics::raycastAll(above, glm::vec3(0, -1, 0), kGroundSearch,
                                                                     engine::Physics::kDefaultRaycastLayers,
                                                                     engine::QueryTriggers::Ignore)) {
        if (!hit.collider || partOf(hit.collider->gameObject(), mover)) continue;
        if (!nearest || hit.distance < best) {
            best = hit.distance;
            nearest = hit.point.y;
        }
    }
    return nearest;
}

// D metres along the other object's level forward, turned to face it, feet on the
// ground below (at the other's height where there is none: a floorless test scene).
void placeInFront(engine::GameObject& o, const engine::GameObject& of, float metres) {
    const glm::vec3 base = of.transform().position();
    glm::vec3 ahead = of.transform().forward();
    ahead.y = 0.0f;
    if (glm::length(ahead) < 1e-4f) ahead = glm::vec3(0, 0, 1);  // it faces straight up or down
    ahead = glm::normalize(ahead);
    glm::vec3 at = base + ahead * metres;
    at.y = groundBelow(glm::vec3(at.x, base.y + kAboveToSearch, at.z), o).value_or(base.y);
    // Facing back along `ahead`; at no distance there is nothing to face, so keep its own.
    const glm::quat facing = metres > 0.0f ? glm::angleAxis(std::atan2(-ahead.x, -ahead.z), glm::vec3(0, 1, 0))
                                           : o.transform().rotation();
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

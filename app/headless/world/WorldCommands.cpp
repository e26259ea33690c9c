#include "app/headless/world/WorldCommands.h"

#include <cmath>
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
#include "engine/physics/Rigidbody.h"

namespace frontend {

namespace {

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

void teleportCommand(const ScenarioCommand& c, ScenarioContext& ctx) {
    engine::GameObject& o = ctx.object(c.args[0]);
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

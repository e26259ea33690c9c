/*
 * Checks where objects stand by straight-line distance in world space, either from an object to a
 * written point or between two objects. locate() turns each target into a position plus the
 * wording for it. The checks then compare the distance through Comparison and return the outcome
 * with the measured values. Nothing is moved or kept between checks.
 */
#include "app/headless/world/PlaceCommands.h"

#include <string>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "app/headless/scenario/CheckResult.h"
#include "app/headless/scenario/Comparison.h"
#include "app/headless/scenario/Literals.h"
#include "app/headless/scenario/ScenarioCommand.h"
#include "app/headless/scenario/ScenarioContext.h"
#include "app/headless/scenario/ScenarioExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace frontend {

namespace {

// The syntax has already taken these words as numbers.
double placeNumber(const ScenarioToken& t) {
    return *literals::number(t.text);
}

std::string placeDescribed(const glm::vec3& p) {
    return "(" + literals::formatFloat(p.x) + ", " + literals::formatFloat(p.y) + ", " + literals::formatFloat(p.z) +
           ")";
}

std::string metres(float d) {
    return literals::formatFloat(d) + " m";
}

// An object's world position, and how a failure shows it: an @ target names the object it
// reached, which the script did not write.
struct Located {
    glm::vec3 at{0.0f};
    std::string shown;
};

Located locate(ScenarioContext& ctx, const ScenarioToken& target) {
    const engine::GameObject& o = ctx.object(target);
    Located l{o.transform().position(), ""};
    l.shown = placeDescribed(l.at);
    // The quoted test comes first, so front() is not called on quoted empty text. An @ target
    // reads as the object's path, "at" and its coordinates; a / target shows the coordinates
    // alone.
    if (!target.quoted && target.text.front() == '@') l.shown = o.path() + " at " + l.shown;
    return l;
}

CheckResult positionCheck(const ScenarioCommand& c, ScenarioContext& ctx) {
    const Located object = locate(ctx, c.args[0]);
    // Literal words take up argument slots too: in "/A near 1 2 3 within 5" the point is args 2 to
    // 4 and the radius is args[6]. An object at (4, 6, 3) is then 5 m away and passes.
    const glm::vec3 point(placeNumber(c.args[2]), placeNumber(c.args[3]), placeNumber(c.args[4]));
    const float away = glm::distance(object.at, point);
    // Within the radius, its edge included, as a float distance rounds.
    const bool near = Comparison(Comparison::Op::LessOrEqual).numbers(away, placeNumber(c.args[6]), true);
    return {near, object.shown + ", " + metres(away) + " away"};
}

CheckResult distanceCheck(const ScenarioCommand& c, ScenarioContext& ctx) {
    const Located a = locate(ctx, c.args[0]);
    const Located b = locate(ctx, c.args[1]);
    const float apart = glm::distance(a.at, b.at);
    // Dereferenced untested because the form accepts only an <op> word in this slot.
    const Comparison cmp = *Comparison::parse(c.args[2].text);
    return {cmp.numbers(apart, placeNumber(c.args[3]), true), metres(apart) + " (" + a.shown + " and " + b.shown + ")"};
}

}  // namespace

void installPlaceCommands(ScenarioExtensions& extensions) {
    // Adding or moving a word in these forms shifts the argument indexes that the checks use, so
    // change both together.
    extensions.addExpectation("position", positionCheck,
                              Syntax{"<target> near <number> <number> <number> within <distance>"});
    extensions.addExpectation("distance", distanceCheck, Syntax{"<target> <target> <op> <distance>"});
}

}  // namespace frontend

/*
 * Adds the commands that load a scene, let frames pass, restart the game and move the clock. Each
 * name is declared with its syntax before setRun(), which throws for an undeclared name. The
 * handlers index args and dereference parsed literals without a check, because ScenarioScript has
 * matched the words against that syntax before a command is stored. Loosening a syntax here
 * therefore means adding checks to its handler.
 */
#include <string>

#include "app/headless/scenario/BuiltinCommands.h"
#include "app/headless/scenario/Literals.h"
#include "app/headless/scenario/ScenarioCommandTable.h"
#include "app/headless/scenario/ScenarioContext.h"
#include "app/headless/scenario/ScenarioHost.h"
#include "app/headless/scenario/ScriptError.h"
#include "engine/core/Clock.h"
#include "engine/core/ContentLoader.h"
#include "engine/core/Runtime.h"

namespace frontend {

namespace {

void loadScene(const ScenarioCommand& c, ScenarioContext& ctx) {
    const std::string& name = c.args[0].text;
    engine::Runtime& rt = ctx.runtime();
    if (!rt.loader()) throw ScriptError("no content to load scene \"" + name + "\" from");
    if (!rt.loader()->hasScene(name)) throw ScriptError("no scene named \"" + name + "\"");
    // A ContentError is turned into a ScriptError, so broken content is reported as a script that
    // cannot run.
    try {
        rt.scenes().loadNow(name);
    } catch (const engine::ContentError& e) {
        throw ScriptError("scene \"" + name + "\" cannot be loaded: " + e.what());
    }
    // One frame passes before the handler returns, so the next script line does not start on the
    // very frame of the load.
    ctx.runFrames(1);
}

}  // namespace

void addRunningCommands(ScenarioCommandTable& table) {
    table.declareCommand("scene", Syntax{"<name>"});
    table.setRun("scene", loadScene);

    table.declareCommand("wait", Syntax{"<seconds>"});
    table.setRun("wait", [](const ScenarioCommand& c, ScenarioContext& ctx) {
        // Part of a frame counts as a whole one, and "wait 0" runs none.
        ctx.runFrames(ctx.framesFor(*literals::number(c.args[0].text)));
    });

    table.declareCommand("frames", Syntax{"<count>"});
    table.setRun("frames", [](const ScenarioCommand& c, ScenarioContext& ctx) {
        ctx.runFrames(*literals::count(c.args[0].text));
    });

    // An empty form has no elements, so it matches only when no words follow the name.
    table.declareCommand("restart", Syntax{""});
    table.setRun("restart", [](const ScenarioCommand&, ScenarioContext& ctx) { ctx.host().restart(); });

    table.declareCommand("clock", Syntax{"advance <number>"});
    table.setRun("clock", [](const ScenarioCommand& c, ScenarioContext& ctx) {
        // args[0] is the word "advance" and args[1] the amount. The syntax lets the amount be
        // negative, and a refusal by the clock ends in an error that names the permitted years.
        if (!ctx.clock().advance(*literals::number(c.args[1].text))) {
            throw ScriptError("clock advance " + c.args[1].text + " would take the clock outside the years " +
                              std::to_string(engine::Clock::kFirstYear) + " to " +
                              std::to_string(engine::Clock::kLastYear));
        }
    });
}

}  // namespace frontend

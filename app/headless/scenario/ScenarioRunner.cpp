/*
 * Parses a whole script against the command table, then executes its commands in order until one
 * fails. Plain commands call their handler, expectations are evaluated once, and a wait alternates
 * evaluation with single frames up to its limit. Failures travel as exceptions to one set of
 * handlers in the loop, which turn them into a message and an exit status. The pass count is
 * shared by plain expectations and waits.
 */
#include "app/headless/scenario/ScenarioRunner.h"

#include <optional>
#include <ostream>

#include "app/headless/scenario/BuiltinCommands.h"
#include "app/headless/scenario/ExpectationFailed.h"
#include "app/headless/scenario/Literals.h"
#include "app/headless/scenario/ScenarioContext.h"
#include "app/headless/scenario/ScenarioExtensions.h"
#include "app/headless/scenario/ScenarioScript.h"
#include "app/headless/scenario/ScriptError.h"
#include "app/headless/scenario/UnresolvedTarget.h"

namespace frontend {

ScenarioRunner::ScenarioRunner(ScenarioHost& host, std::ostream& out, std::ostream& err,
                               const ScenarioExtensions* extensions)
    : host_(host), out_(out), err_(err) {
    addRunningCommands(table_);
    addActingCommands(table_);
    addCheckingCommands(table_);
    declareLaterCommands(table_);
    // Extensions go last so that they find the names declared above, and so that their handlers
    // replace built-in ones of the same name.
    if (extensions) extensions->applyTo(table_);
}

CheckResult ScenarioRunner::check(const ScenarioCommand& c, ScenarioContext& ctx) const {
    // The lookup is not tested for null: parsing has already rejected expectations that this same
    // table does not know or has no handler for.
    return table_.expectation(c.name)->check(c, ctx);
}

void ScenarioRunner::waitUntil(const ScenarioCommand& c, ScenarioContext& ctx) {
    const ScenarioCommand& cond = *c.condition;
    // The condition is checked before the first frame and again after each one. With 1 s at 1/60 s
    // per frame the limit is 60, which allows 61 checks and 60 frames; a limit of 0 means one
    // check and no frame.
    const uint64_t limit = ctx.framesFor(c.within);
    for (uint64_t frame = 0;; ++frame) {
        std::optional<UnresolvedTarget> unresolved;
        CheckResult r;
        try {
            r = check(cond, ctx);
        } catch (const UnresolvedTarget& e) {
            // The object may not exist yet; only at the deadline is that an error.
            unresolved = e;
        }
        if (!unresolved && r.holds) {
            ++passed_;
            return;
        }
        if (frame == limit) {
            if (unresolved) throw *unresolved;
            throw ExpectationFailed(cond.written() + " within " + literals::written(c.args[1]) + " s", r.got);
        }
        ctx.runFrames(1);
    }
}

int ScenarioRunner::run(const std::string& fileName, std::string_view text) {
    passed_ = 0;
    auto where = [&](int line) { return fileName + ":" + std::to_string(line) + ": "; };
    ScenarioScript script;
    try {
        script = ScenarioScript::parse(text, table_);
    } catch (const ScriptError& e) {
        err_ << where(e.line()) << e.what() << std::endl;
        return kCannotRun;
    }
    ScenarioContext ctx(host_);
    for (const ScenarioCommand& c : script.commands()) {
        try {
            // This test must come first: a wait is not marked as an expectation, so it would
            // otherwise be looked up as a plain command.
            if (c.condition) {
                waitUntil(c, ctx);
            } else if (c.expectation) {
                const CheckResult r = check(c, ctx);
                if (!r.holds) throw ExpectationFailed(c.written(), r.got);
                ++passed_;
            } else {
                table_.command(c.name)->run(c, ctx);
            }
        } catch (const ExpectationFailed& e) {
            err_ << where(c.line) << e.what() << std::endl;
            out_ << passed_ << " passed, 1 failed" << std::endl;
            // The first failure ends the run, so the tally never reports more than one failed.
            return kFailed;
        } catch (const ScriptError& e) {
            err_ << where(c.line) << e.what() << std::endl;
            return kCannotRun;
        } catch (const std::exception& e) {
            err_ << where(c.line) << "the game stopped with an error: " << e.what() << std::endl;
            return kCannotRun;
        }
    }
    out_ << passed_ << " passed, 0 failed" << std::endl;
    return kPassed;
}

}  // namespace frontend

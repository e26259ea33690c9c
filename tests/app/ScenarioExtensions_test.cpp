/*
 * These tests plug handlers into the script runner and watch what a script does with them. Each
 * fills a ScenarioExtensions, passes its address to the fixture's run, and checks the exit status
 * and output or what the handlers captured. Some handlers hold references to locals, so those
 * locals and the extensions must outlive the run call. A handler may serve a command whose syntax
 * is already known, or bring its own Syntax for a new name.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/headless/scenario/Comparison.h"
#include "app/headless/scenario/ExpectationFailed.h"
#include "app/headless/scenario/ScenarioContext.h"
#include "app/headless/scenario/ScenarioExtensions.h"
#include "ScenarioLab.h"

using frontend::CheckResult;
using frontend::ScenarioCommand;
using frontend::ScenarioContext;
using frontend::ScenarioExtensions;
using frontend::Syntax;
using lab::ScenarioLab;

namespace {

class ScenarioExtensionsTest : public ScenarioLab {};

TEST_F(ScenarioExtensionsTest, AHandlerMakesADeclaredCommandRunWithItsParsedForm) {
    std::vector<std::string> heard;
    ScenarioExtensions ext;
    ext.addCommand("teleport", [&](const ScenarioCommand& c, ScenarioContext& ctx) {
        engine::GameObject& o = ctx.object(c.args[0]);
        heard.push_back(o.name() + " form " + std::to_string(c.form));
    });
    // The form number is zero-based and follows the arguments: three numbers give 0, a fourth
    // number gives 1, a second target gives 2.
    const Result r = run("scene Lab\nteleport /Probe 1 2 3\nteleport @ScnProbe 1 2 3 90\nteleport /Probe /Probe2\n",
                         1.0f / 60.0f, &ext);
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(heard, (std::vector<std::string>{"Probe form 0", "Probe form 1", "Probe form 2"}));
}

TEST_F(ScenarioExtensionsTest, NewCommandsAndExpectationsBringTheirSyntaxAndWorkInWaitUntil) {
    int echoed = 0;
    ScenarioExtensions ext;
    ext.addCommand("echo", [&](const ScenarioCommand&, ScenarioContext&) { ++echoed; }, Syntax{"<text>"});
    ext.addExpectation(
        "frame",
        [](const ScenarioCommand& c, ScenarioContext& ctx) {
            const auto n = static_cast<double>(ctx.runtime().time().frameCount);
            return CheckResult{frontend::Comparison::parse(c.args[0].text)->numbers(n, std::stod(c.args[1].text), false),
                               std::to_string(static_cast<int>(n))};
        },
        Syntax{"<op> <count>"});
    // An ExpectationFailed thrown by a command ends the run with status 1, and its two texts fill
    // the "expected ..., got ..." message.
    ext.addCommand("refuse", [](const ScenarioCommand&, ScenarioContext&) {
        throw frontend::ExpectationFailed("an open door", "a locked one");
    }, Syntax{""});

    // The wait ends on frame 5 itself, so the next line still sees exactly 5. Both lines count as
    // passed checks.
    const Result ok = run("echo \"hi\"\nwait-until frame >= 5 within 1\nexpect frame == 5\n", 1.0f / 60.0f, &ext);
    EXPECT_EQ(ok.exit, 0) << ok.err;
    EXPECT_EQ(ok.out, "2 passed, 0 failed\n");
    EXPECT_EQ(echoed, 1);

    const Result bad = run("echo hi\n", 1.0f / 60.0f, &ext);
    EXPECT_EQ(bad.exit, 2);
    EXPECT_EQ(bad.err, "t.scn:1: echo: expected a quoted text, got hi\n");

    const Result refused = run("refuse\n", 1.0f / 60.0f, &ext);
    EXPECT_EQ(refused.exit, 1);
    EXPECT_EQ(refused.err, "t.scn:1: expected an open door, got a locked one\n");
}

TEST_F(ScenarioExtensionsTest, AHandlerForAnUnknownNameWithoutSyntaxIsAProgrammingError) {
    ScenarioExtensions ext;
    ext.addCommand("fly", [](const ScenarioCommand&, ScenarioContext&) {});
    // The script does not mention fly: the registration alone raises the error, which leaves run
    // as an exception instead of an exit status.
    EXPECT_THROW(run("frames 1\n", 1.0f / 60.0f, &ext), std::logic_error);
}

}  // namespace

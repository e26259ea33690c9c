/*
 * Registers the layout expectations and checks them against boxes measured on a ReferenceScreen.
 * The checks read their words by position, trusting the Syntax registered beside them, and return
 * a pass flag with the measured boxes as text. An element that is not drawn travels back through a
 * `missing` string and becomes a failed result. Both overlap expectations end in overlapCheck,
 * which needs boxes that were really found.
 */
#include "app/headless/screen/ScreenCommands.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/headless/scenario/CheckResult.h"
#include "app/headless/scenario/Literals.h"
#include "app/headless/scenario/ScenarioCommand.h"
#include "app/headless/scenario/ScenarioContext.h"
#include "app/headless/scenario/ScenarioExtensions.h"
#include "app/headless/screen/ReferenceScreen.h"

namespace frontend {

namespace {

using Box = ReferenceScreen::Box;

// Dereferenced without a test, so pass only words that the syntax matched as <number>.
float pixels(const ScenarioToken& t) { return static_cast<float>(*literals::number(t.text)); }

// An element that is not drawn fails every layout expectation, "overlaps … false"
// included: a check of where something is drawn says nothing about a hidden one.
Box drawn(const ReferenceScreen& screen, ScenarioContext& ctx, const ScenarioToken& target, std::string& missing) {
    const auto box = screen.element(ctx.object(target));
    if (!box) missing = target.text + " is not shown";
    // The default box is only a filler: callers must test `missing` before measuring with it, or
    // they would compare a point at 0, 0.
    return box.value_or(Box{});
}

// One overlapping box is enough, but the message lists them all. Boxes "x 0 y 0 w 320 h 50" and "x
// 10 y 20 w 300 h 40" overlap, so expecting true passes and expecting false fails.
CheckResult overlapCheck(const std::vector<Box>& boxes, const Box& other, const ScenarioToken& expected) {
    const bool overlaps = std::any_of(boxes.begin(), boxes.end(), [&](const Box& b) { return b.overlaps(other); });
    std::string got = overlaps ? "true" : "false";
    got += " (";
    for (const Box& b : boxes) got += b.describe() + " and ";
    got += other.describe() + ")";
    return {overlaps == *literals::boolean(expected), got};
}

CheckResult rectCheck(const ScenarioCommand& c, ScenarioContext& ctx) {
    const ReferenceScreen screen(ctx.runtime());
    std::string missing;
    const Box box = drawn(screen, ctx, c.args[0], missing);
    if (c.form == 0) {
        // The script gives a corner and a size, so the far corner is a sum: "within 10 20 300 40"
        // spans (10, 20) to (310, 60).
        const Box outer{{pixels(c.args[2]), pixels(c.args[3])},
                        {pixels(c.args[2]) + pixels(c.args[4]), pixels(c.args[3]) + pixels(c.args[5])}};
        if (!missing.empty()) return {false, missing};
        return {box.within(outer), box.describe()};
    }
    // A drawn second element leaves `missing` untouched, so a hidden first one still fails below.
    // If both are hidden, the message names the second.
    const Box other = drawn(screen, ctx, c.args[2], missing);
    if (!missing.empty()) return {false, missing};
    return overlapCheck({box}, other, c.args[3]);
}

// Network first, the reverse of the script's order: "banner admob" becomes "admob banner".
std::string adName(const ScenarioCommand& c) { return c.args[1].text + " " + c.args[0].text; }

CheckResult bannerCheck(const ScenarioCommand& c, ScenarioContext&) {
    const std::vector<Box> ads = ReferenceScreen::ads(literals::adFormat(c.args[0]), literals::adNetwork(c.args[1]));
    const bool shown = !ads.empty();
    // With several matching ads, only the first is described.
    return {shown == c.args[2].is("shown"), shown ? "shown at " + ads.front().describe() : "hidden"};
}

CheckResult bannerRectCheck(const ScenarioCommand& c, ScenarioContext& ctx) {
    const std::vector<Box> ads = ReferenceScreen::ads(literals::adFormat(c.args[0]), literals::adNetwork(c.args[1]));
    std::string missing;
    const Box other = drawn(ReferenceScreen(ctx.runtime()), ctx, c.args[3], missing);
    // Nothing drawn overlaps nothing, but a check of an ad's place that passes with no
    // ad up would pass for the wrong reason.
    if (ads.empty()) return {false, "no " + adName(c) + " drawn"};
    if (!missing.empty()) return {false, missing};
    return overlapCheck(ads, other, c.args[4]);
}

}  // namespace

void installScreenCommands(ScenarioExtensions& extensions) {
    // Form order matters to rectCheck above.
    extensions.addExpectation(
        "rect", rectCheck,
        Syntax{"<target> within <number> <number> <number> <number>", "<target> overlaps <target> true|false"});
    // The word order is fixed by the checks: args[0] is read as the format and args[1] as the
    // network. A new alternative must also be known to literals::adFormat or literals::adNetwork.
    extensions.addExpectation("banner", bannerCheck, Syntax{"banner|mrec admob|max shown|hidden"});
    extensions.addExpectation("banner-rect", bannerRectCheck,
                              Syntax{"banner|mrec admob|max overlaps <target> true|false"});
}

}  // namespace frontend

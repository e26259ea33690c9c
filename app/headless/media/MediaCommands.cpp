/*
 * Answers scenario expectations about spoken lines, logged analytics events and scheduled
 * notifications. Each check fetches its service from the runtime that is current at that moment
 * and returns the verdict together with the found value as text for a failure message. Parsed
 * operators and numbers are dereferenced directly, so the checks rely on the line having matched
 * its syntax beforehand.
 */
#include "app/headless/media/MediaCommands.h"

#include <string>

#include "app/headless/scenario/CheckResult.h"
#include "app/headless/scenario/Comparison.h"
#include "app/headless/scenario/Literals.h"
#include "app/headless/scenario/ScenarioCommand.h"
#include "app/headless/scenario/ScenarioContext.h"
#include "app/headless/scenario/ScenarioExtensions.h"
#include "engine/core/Runtime.h"
#include "engine/media/Narrator.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/platform/LocalNotifications.h"

namespace frontend {

namespace {

using engine::Narrator;

CheckResult said(const ScenarioCommand& c, ScenarioContext& ctx) {
    const Narrator& n = ctx.runtime().service<Narrator>();
    std::optional<Narrator::Voice> voice;
    // The voice stays empty when the script names none. A second word other than male selects the
    // female voice.
    if (c.args.size() > 1) voice = c.args[1].is("male") ? Narrator::Voice::Male : Narrator::Voice::Female;
    const bool holds = n.hasSaid(c.args[0].text, voice);
    std::string got = "nothing";
    if (!n.spokenLines().empty()) {
        // The message shows the latest line, which need not be the one that hasSaid matched.
        const auto& last = n.spokenLines().back();
        got = "last line \"" + last.text + "\" (" + (last.voice == Narrator::Voice::Male ? "male" : "female") + ")";
    }
    return {holds, got};
}

CheckResult saidCount(const ScenarioCommand& c, ScenarioContext& ctx) {
    const auto count = ctx.runtime().service<Narrator>().spokenLines().size();
    const Comparison cmp = *Comparison::parse(c.args[0].text);
    return {cmp.numbers(static_cast<double>(count), *literals::number(c.args[1].text), false), std::to_string(count)};
}

CheckResult event(const ScenarioCommand& c, ScenarioContext& ctx) {
    const int count = ctx.runtime().service<engine::AnalyticsLog>().count(c.args[0].text);
    // With just a name, one logged event is enough. With an operator and a number the count itself
    // is compared: three events against `== 2` fail and report "3".
    if (c.args.size() == 1) return {count >= 1, std::to_string(count)};
    const Comparison cmp = *Comparison::parse(c.args[1].text);
    return {cmp.numbers(count, *literals::number(c.args[2].text), false), std::to_string(count)};
}

CheckResult notification(const ScenarioCommand& c, ScenarioContext& ctx) {
    const auto& n = ctx.runtime().service<engine::LocalNotifications>();
    const bool holds = n.isScheduled(c.args[0].text);
    return {holds, holds ? "scheduled" : "not scheduled"};
}

}  // namespace

void installMediaCommands(ScenarioExtensions& extensions) {
    extensions.addExpectation("said", said);
    extensions.addExpectation("said-count", saidCount);
    extensions.addExpectation("event", event);
    extensions.addExpectation("notification", notification);
}

}  // namespace frontend

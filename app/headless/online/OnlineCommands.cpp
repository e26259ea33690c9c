/*
 * Turns parsed scenario commands into changes of the simulated ad networks, remote configuration
 * and network state. The network, ads and remote handlers convert their arguments first, then go
 * through change(), which edits the OnlineWorld of the current runtime and applies it again. The
 * app command acts on the runtime directly, and the ad expectation only reads a count from
 * AdSimulation.
 */
#include "app/headless/online/OnlineCommands.h"

#include <string>

#include "app/headless/online/OnlineWorld.h"
#include "app/headless/scenario/CheckResult.h"
#include "app/headless/scenario/Comparison.h"
#include "app/headless/scenario/Literals.h"
#include "app/headless/scenario/ScenarioCommand.h"
#include "app/headless/scenario/ScenarioContext.h"
#include "app/headless/scenario/ScenarioExtensions.h"
#include "app/headless/scenario/ScriptError.h"
#include "engine/core/Runtime.h"
#include "engine/platform/ads/AdKinds.h"
#include "engine/platform/ads/AdSimulation.h"

namespace frontend {

namespace {

using engine::AdFormat;
using engine::AdNetwork;
using engine::LastFetchStatus;
using Outcome = engine::RemoteConfigServer::Outcome;

// Any word other than success and pending counts as a failure.
LastFetchStatus status(const ScenarioToken& t) {
    if (t.is("success")) return LastFetchStatus::Success;
    if (t.is("pending")) return LastFetchStatus::Pending;
    return LastFetchStatus::Failure;
}

// Changes the session's world and hands it to the running runtime at once.
template <class Change>
void change(ScenarioContext& ctx, Change&& fn) {
    engine::Runtime& rt = ctx.runtime();
    OnlineWorld& world = OnlineWorld::of(rt);
    // The edit has to come before applyTo, which would otherwise hand over the old values.
    fn(world);
    world.applyTo(rt);
}

void networkCommand(const ScenarioCommand& c, ScenarioContext& ctx) {
    const bool on = c.args[0].is("on");
    change(ctx, [on](OnlineWorld& w) { w.online = on; });
}

// The form number tells which syntax matched, and the argument positions depend on it: the network
// is a[0] in forms 0 and 1 but a[1] in form 3. Number arguments must already read as numbers,
// because the parsed result is dereferenced directly.
void adsCommand(const ScenarioCommand& c, ScenarioContext& ctx) {
    const auto& a = c.args;
    switch (c.form) {
        case 0: {
            const AdNetwork n = literals::adNetwork(a[0]);
            const AdFormat f = literals::adFormat(a[1]);
            const bool fill = a[3].is("on");
            change(ctx, [&](OnlineWorld& w) { w.ads.network(n).format(f).fill = fill; });
            break;
        }
        case 1: {
            const AdNetwork n = literals::adNetwork(a[0]);
            const double seconds = *literals::number(a[2].text);
            change(ctx, [&](OnlineWorld& w) {
                // Latency is set for every format of the network, whereas the fill switch above
                // touches a single format.
                for (engine::AdFormatSettings& s : w.ads.network(n).formats) s.latency = seconds;
            });
            break;
        }
        case 2: {
            const bool finish = a[1].is("finish");
            change(ctx, [finish](OnlineWorld& w) { w.ads.rewardFinish = finish; });
            break;
        }
        case 3: {
            const AdNetwork n = literals::adNetwork(a[1]);
            const std::string name = a[2].text;
            change(ctx, [&](OnlineWorld& w) { w.ads.network(n).networkName = name; });
            break;
        }
        default: {
            const double seconds = *literals::number(a[1].text);
            change(ctx, [seconds](OnlineWorld& w) { w.ads.durationSeconds = seconds; });
            break;
        }
    }
}

// A key written @Type.field stands for the text that field holds.
std::string remoteKey(const ScenarioToken& t, ScenarioContext& ctx) {
    // Quoting keeps a leading @ literal, so a key that really starts with that character can still
    // be written.
    if (t.quoted || t.text.empty() || t.text[0] != '@') return t.text;
    // The copy keeps the rest of the token and drops only the marker: @Shop.key is looked up as
    // Shop.key. A field holding anything but text stops the script with a ScriptError.
    ScenarioToken path = t;
    path.text = t.text.substr(1);
    const FieldResolver::Field f = ctx.field(path);
    const engine::Value v = f.get();
    if (const auto* text = std::get_if<std::string>(&v)) return *text;
    throw ScriptError(t.text + " holds " + literals::describe(v) + ", not the text of a key");
}

void remoteCommand(const ScenarioCommand& c, ScenarioContext& ctx) {
    const auto& a = c.args;
    switch (c.form) {
        case 0: {
            const Outcome o = a[1].is("ok") ? Outcome::Ok : a[1].is("pending") ? Outcome::Pending : Outcome::Failure;
            change(ctx, [o](OnlineWorld& w) { w.remote.outcome = o; });
            break;
        }
        // Both forms make the fetch end in a fault. Form 1 carries no status word and stands for
        // Failure; form 2 reads the status from a[2].
        case 1:
        case 2: {
            const LastFetchStatus s = c.form == 1 ? LastFetchStatus::Failure : status(a[2]);
            change(ctx, [s](OnlineWorld& w) {
                w.remote.outcome = Outcome::Fault;
                w.remote.faultStatus = s;
            });
            break;
        }
        default: {
            // An @ key is resolved once, when the command runs, so later changes of that field do
            // not move the value to another key. The value is stored as the token's text, without
            // conversion.
            const std::string key = remoteKey(a[0], ctx);
            const std::string value = a[1].text;
            change(ctx, [&](OnlineWorld& w) { w.remote.values[key] = value; });
            break;
        }
    }
}

// The word background pauses the runtime; any other word resumes it.
void appCommand(const ScenarioCommand& c, ScenarioContext& ctx) { ctx.runtime().setPaused(c.args[0].is("background")); }

// Arguments come as format, network, comparison and number, with format before network unlike in
// the ads command. The actual count is returned as text beside the verdict, so a report can show
// what was found.
CheckResult shownAds(const ScenarioCommand& c, ScenarioContext& ctx) {
    const AdFormat f = literals::adFormat(c.args[0]);
    const AdNetwork n = literals::adNetwork(c.args[1]);
    const Comparison cmp = *Comparison::parse(c.args[2].text);
    const int shown = ctx.runtime().service<engine::AdSimulation>().shownCount(f, n);
    return {cmp.numbers(shown, *literals::number(c.args[3].text), false), std::to_string(shown)};
}

}  // namespace

// Here ads is the command that changes the networks, while ad is the expectation that checks shown
// ads.
void installOnlineCommands(ScenarioExtensions& extensions) {
    extensions.addCommand("network", networkCommand);
    extensions.addCommand("ads", adsCommand);
    extensions.addCommand("remote", remoteCommand);
    extensions.addCommand("app", appCommand);
    extensions.addExpectation("ad", shownAds);
}

}  // namespace frontend

/*
 * Turns the argument list into LaunchOptions, or into an exit code when the run should not start.
 * Validators look at the text of an argument before CLI11 converts it, then rules between flags
 * refuse combinations, and last come the checks that need a finished value, such as the clock and
 * the frame count. Errors from all these stages are thrown as CLI11 parse errors and end in one
 * handler. Only after that are the optional settings copied, so a failed parse hands out no
 * options.
 */
#include "app/headless/CommandLine.h"

#include <cmath>
#include <ostream>
#include <sstream>
#include <string>

#include <CLI/CLI.hpp>

#include "app/headless/scenario/Literals.h"

namespace frontend {

namespace {

// CLI11 converts numbers leniently ("-3" into an unsigned wraps around, "nan" is a
// number), so every numeric flag is checked here on its text first.
CLI::Validator wholeNumber(uint64_t max) {
    // A CLI11 validator answers with an empty string to accept and with the error text to refuse.
    // The limit itself is accepted: with UINT32_MAX, 4294967295 passes and 4294967296 does not.
    // max is captured by value because the validator is used after this function has returned.
    return CLI::Validator(
        [max](std::string& s) -> std::string {
            const auto n = literals::count(s);
            if (n && *n <= max) return {};
            return "expected a whole number from 0 to " + std::to_string(max) + ", got \"" + s + "\"";
        },
        "");
}

// Far longer than any run anyone waits for, and few enough frames to count.
constexpr double kLongestRun = 1e7;
// Frames shorter than this would make a second of game time take millions of frames.
constexpr double kShortestFrame = 1e-4;
constexpr double kLongestFrame = 1.0;
constexpr double kFastestFps = 1000.0;

// Stream formatting keeps the limits short in messages: 1e-4 prints as 0.0001 and 1e7 as 1e+07,
// where std::to_string would give 0.000100 and 10000000.000000.
std::string formatted(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

CLI::Validator seconds(double least, double most, bool zeroAllowed) {
    return CLI::Validator(
        [=](std::string& s) -> std::string {
            const auto n = literals::number(s);
            // Zero passes only when zeroAllowed is set, even if least is 0. For --frame-time
            // (0.0001 to 1, no zero) 0.00005 and 0 are refused and 1 passes; for --seconds 0
            // passes and -1 does not. A NaN fails each comparison, so it is refused too.
            if (n && ((zeroAllowed && *n == 0.0) || (*n >= least && *n > 0.0)) && *n <= most) return {};
            return "expected a number of seconds from " + std::string(zeroAllowed ? "0" : formatted(least)) +
                   " to " + formatted(most) + ", got \"" + s + "\"";
        },
        "");
}

CLI::Validator framesPerSecond() {
    return CLI::Validator(
        [](std::string& s) -> std::string {
            const auto n = literals::number(s);
            // Zero is outside the range and 1000 inside it; NaN and infinity fail the comparisons.
            if (n && *n > 0.0 && *n <= kFastestFps) return {};
            return "expected a number of frames per second above 0 and up to " + formatted(kFastestFps) + ", got \"" +
                   s + "\"";
        },
        "");
}

}  // namespace

CommandLine::Outcome CommandLine::parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    LaunchOptions o;
    // CLI11 keeps references to these locals and writes to them during app.parse(), so they must
    // be declared before it and outlive it. They hold the values whose absence matters; the ones
    // bound straight to o simply keep their LaunchOptions default when the flag is not given.
    std::string scenario, dataDir, clock, adsConfig, remoteConfig;
    std::vector<std::string> content;
    uint64_t frames = 0;
    double runSeconds = 0.0;
    int autoplayMissions = 0;
    double fpsCap = 0.0;
    bool noVsync = false;
    std::string screenshot;

    CLI::App app{"Gavel Town: buy locked garages at auction, sell what is inside.", "gaveltown"};
    app.add_flag("--headless", o.headless, "run without a window, at a fixed frame time, as fast as the machine allows");
    auto* scenarioOpt = app.add_option("--scenario", scenario, "run a scenario script (headless) and exit with its result")
                            ->type_name("FILE");
    auto* dataDirOpt = app.add_option("--data-dir", dataDir, "where the store and logs live; created when missing (default: $XDG_DATA_HOME/gaveltown)")
                           ->type_name("DIR");
    app.add_option("--seed", o.seed, "seed of the one random generator (default 1)")
        ->type_name("N")
        ->check(wholeNumber(UINT32_MAX));
    app.add_option("--clock", clock, "wall clock at start in headless runs, e.g. 2026-12-22T10:00:00Z (default: now)")
        ->type_name("ISO8601");
    app.add_option("--frame-time", o.frameTime, "real seconds per headless frame (default 1/60)")
        ->type_name("S")
        ->check(seconds(kShortestFrame, kLongestFrame, false));
    // The blank description keeps CLI11 from adding the validator's own text to the type name in
    // --help; the empty second argument of the validators above does the same.
    app.add_option("--content", content, "an extra content folder, searched before the built-in one (repeatable)")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory.description(""));
    auto* sceneOpt = app.add_option("--scene", o.scene, "the scene to start in (default OV_Splash)")->type_name("NAME");
    auto* framesOpt = app.add_option("--frames", frames, "length of a plain headless run in frames")
                          ->type_name("N")
                          ->check(wholeNumber(UINT32_MAX));
    auto* secondsOpt = app.add_option("--seconds", runSeconds, "length of a plain headless run in real seconds")
                           ->type_name("S")
                           ->check(seconds(0.0, kLongestRun, true));
    // At least one mission, since AutoplayLoop multiplies this number by its time allowance per
    // mission and would get a limit of zero from 0.
    auto* autoplayOpt = app.add_option("--autoplay", autoplayMissions, "play N whole missions by itself in the gameplay scene, one line each, in the window unless --headless; exit 0 when all completed")
                            ->type_name("N")
                            ->check(CLI::Range(1, 1000));
    app.add_option("--width", o.width, "window width in pixels (default 1280)")->type_name("N")->check(CLI::Range(64, 16384));
    app.add_option("--height", o.height, "window height in pixels (default 720)")->type_name("N")->check(CLI::Range(64, 16384));
    app.add_flag("--fullscreen", o.fullscreen, "start in fullscreen (F11 switches)");
    app.add_flag("--no-vsync", noVsync, "do not wait for the display's refresh (vsync is on by default)");
    auto* fpsOpt = app.add_option("--fps", fpsCap, "cap the window's frame rate at N frames per second")->type_name("N")->check(framesPerSecond());
    auto* shotOpt = app.add_option("--screenshot", screenshot, "save a PNG of the window to FILE after --after seconds, then exit; with --scenario, play the script in the window and save FILE at its end")->type_name("FILE");
    // needs() works one way: --after without --screenshot is an error, while --screenshot alone
    // uses the default delay.
    app.add_option("--after", o.screenshotAfter, "seconds before --screenshot is taken (default 1)")->type_name("S")->check(seconds(0.0, kLongestRun, true))->needs(shotOpt);
    auto* adsOpt = app.add_option("--ads-config", adsConfig, "the simulated ad networks' settings, a JSON file (default: content/services/ads-config.json)")
                       ->type_name("FILE")
                       ->check(CLI::ExistingFile.description(""));
    auto* remoteOpt = app.add_option("--remote-config", remoteConfig, "the remote-configuration server's values, a JSON file (default: content/services/remote-config.json)")
                          ->type_name("FILE")
                          ->check(CLI::ExistingFile.description(""));
    app.add_flag("--offline", o.offline, "the device reports no network: ads, remote configuration and the web fail");
    auto* ledgerOpt = app.add_flag("--ledger", o.ledger, "print the ledger of missions kept in the data folder as a table and exit");
    app.add_flag("--json", o.ledgerJson, "with --ledger, print one JSON object per mission and line")->needs(ledgerOpt);
    // excludes() is symmetric in CLI11, so each pair is declared once, on either side.
    // --screenshot stays allowed with --scenario and --autoplay.
    ledgerOpt->excludes(scenarioOpt)->excludes(autoplayOpt)->excludes(framesOpt)->excludes(secondsOpt)->excludes(sceneOpt)->excludes(shotOpt);
    framesOpt->excludes(secondsOpt);
    scenarioOpt->excludes(framesOpt)->excludes(secondsOpt)->excludes(sceneOpt);
    // The autoplay loads its own scene and ends by its mission count, so a start scene or a run
    // length has no meaning beside it.
    autoplayOpt->excludes(scenarioOpt)->excludes(framesOpt)->excludes(secondsOpt)->excludes(sceneOpt);

    try {
        app.parse(argc, argv);
        if (!clock.empty()) {
            // Parsed inside the try block, so a bad date is reported in the same way and with the
            // same exit code as CLI11's own errors.
            o.clock = engine::Clock::parseIso8601(clock);
            if (!o.clock) {
                throw CLI::ValidationError("--clock", "expected a date and time from " +
                                                          std::to_string(engine::Clock::kFirstYear) + " to " +
                                                          std::to_string(engine::Clock::kLastYear) +
                                                          " such as 2026-12-22T10:00:00Z, got \"" + clock + "\"");
            }
        }
        // The frame count of a run of --seconds must be one the loop can count to.
        if (secondsOpt->count() > 0 && runSeconds / o.frameTime > static_cast<double>(UINT32_MAX)) {
            // Each value can be valid alone and the pair still too long: 1e7 s at 0.0001 s a frame
            // is 1e11 frames, above 4294967295, while at 1/60 s it is 6e8 and passes. The division
            // is done in double, so it cannot wrap around.
            throw CLI::ValidationError("--seconds", formatted(runSeconds) + " s at " + formatted(o.frameTime) +
                                                        " s a frame would be more than " +
                                                        std::to_string(UINT32_MAX) + " frames");
        }
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a ParseError, so this handler must come before the general one, or
        // --help would be reported as an error with exit code 2.
        out << app.help();
        return {std::nullopt, 0};
    } catch (const CLI::ParseError& e) {
        err << "gaveltown: " << e.what() << " (see gaveltown --help)" << std::endl;
        return {std::nullopt, 2};
    }
    // From here count() decides, not the value: --seconds 0 is a given length of zero and must
    // differ from no --seconds at all.
    if (scenarioOpt->count() > 0) o.scenario = scenario;
    if (dataDirOpt->count() > 0) o.dataDir = dataDir;
    // The order is kept, because an earlier folder is searched first.
    o.content.assign(content.begin(), content.end());
    if (framesOpt->count() > 0) o.frames = frames;
    if (secondsOpt->count() > 0) o.seconds = runSeconds;
    if (autoplayOpt->count() > 0) o.autoplay = autoplayMissions;
    // The scene name cannot show whether the default was typed out, and the front end falls back
    // to a mission played by itself only when no scene was asked for.
    o.sceneGiven = sceneOpt->count() > 0;
    if (adsOpt->count() > 0) o.adsConfig = adsConfig;
    if (remoteOpt->count() > 0) o.remoteConfig = remoteConfig;
    if (fpsOpt->count() > 0) o.fps = fpsCap;
    o.vsync = !noVsync;
    if (shotOpt->count() > 0) o.screenshot = screenshot;
    return {std::move(o), 0};
}

}  // namespace frontend

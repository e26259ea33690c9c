#include "app/headless/FrontEnd.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>

#include <sys/stat.h>

#include "app/headless/AutoplayLoop.h"
#include "app/headless/CommandLine.h"
#include "app/headless/ContentRoots.h"
#include "app/headless/DataFolder.h"
#include "app/headless/DeviceLog.h"
#include "app/headless/GameSession.h"
#include "app/headless/HeadlessLoop.h"
#include "app/headless/Interrupt.h"
#include "app/headless/LedgerPrinter.h"
#include "app/headless/ScenarioModules.h"
#include "app/headless/online/OnlineWorld.h"
#include "app/headless/scenario/ScenarioExtensions.h"
#include "app/headless/scenario/ScenarioRunner.h"
#include "engine/content/JsonContentLoader.h"
#include "engine/core/Clock.h"
#include "engine/core/EngineTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/media/SpeechSynth.h"
#include "game/GameRun.h"
#include "game/GameTypes.h"
#include "game/items/ShopPayment.h"
#include "game/ledger/MissionLedger.h"

namespace frontend {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> readScript(const fs::path& file, std::ostream& err) {
    auto fail = [&](const std::string& why) {
        err << "gaveltown: cannot read scenario file " << file.string() << ": " << why << std::endl;
        return std::nullopt;
    };
    std::error_code ec;
    if (!fs::exists(file, ec)) return fail("no such file");
    if (fs::is_directory(file, ec)) return fail("it is a folder");
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) return fail(errno ? std::strerror(errno) : "it cannot be opened");
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return fail("reading it failed");
    return text.str();
}

// Headless runs keep local time in UTC unless TZ says otherwise, so a script's dates do not
// depend on the machine. Set before anything reads local time.
void useUtcUnlessTzIsSet() {
    if (!std::getenv("TZ")) ::setenv("TZ", "UTC", 1);
    ::tzset();
}

// How a run plays, decided once from the options and from whether a window opened.
enum class RunMode {
    Headless,          // a scene for a number of frames or seconds
    Window,            // the game, played by a person
    Scenario,          // a script, headless
    ScenarioInWindow,  // a script drawn in the window, for its screenshot
    Autoplay,          // whole missions played by the game itself, headless
    AutoplayInWindow,  // the same, drawn in real time
    Ledger,            // the ledger of missions printed
};

// A person plays: the run keeps the real clock, local time and the sound servers, and ads
// wait to be closed.
bool personPlays(RunMode m) { return m == RunMode::Window; }
// The window is the run: frames follow the display and scenes load in the background.
// Every other run (a script's screenshot window included) keeps its clock in UTC and
// finishes a scene load within the frame that asked for it.
bool liveInWindow(RunMode m) { return m == RunMode::Window || m == RunMode::AutoplayInWindow; }

// The mode the options ask for, opening the window where one is wanted; null (with the
// reason told) when a run that must have a window cannot get one.
std::optional<RunMode> chooseMode(const LaunchOptions& o, WindowMode* window, std::ostream& out, std::ostream& err) {
    std::string why = "the window front end is not available in this build";
    if (o.ledger) return RunMode::Ledger;
    if (o.scenario) {
        // A script with --screenshot (and no --headless) plays in the window so the state
        // it reaches can be seen; every other script stays headless.
        if (!o.screenshot || o.headless) return RunMode::Scenario;
        if (window && window->open(o, why)) return RunMode::ScenarioInWindow;
        err << "gaveltown: " << why << "; the scenario's screenshot needs a window" << std::endl;
        return std::nullopt;
    }
    if (!o.headless) {
        if (window && window->open(o, why)) return o.autoplay ? RunMode::AutoplayInWindow : RunMode::Window;
        // Where no window can open, the game shows what it does by playing a mission itself.
        const bool fallbackAutoplay = !o.autoplay && !o.sceneGiven && !o.frames && !o.seconds;
        out << "gaveltown: " << why
            << (o.autoplay ? "; the autoplay plays headless"
                           : fallbackAutoplay ? "; playing one mission by itself, headless" : "; running headless")
            << std::endl;
        if (fallbackAutoplay) return RunMode::Autoplay;
    }
    return o.autoplay ? RunMode::Autoplay : RunMode::Headless;
}

// Plays the run in its mode; the session (and with it the store) is closed, quit
// callbacks and all, before this returns.
int runSession(engine::Clock& clock, GameSession::Settings settings, const LaunchOptions& o,
               const std::optional<std::string>& script, RunMode mode, WindowMode* window, std::ostream& out,
               std::ostream& err) {
    GameSession session(clock, std::move(settings));
    ScenarioExtensions extensions;
    installScenarioModules(extensions);
    switch (mode) {
        case RunMode::Ledger:
            if (o.ledgerJson) {
                LedgerPrinter::jsonLines(game::MissionLedger::Instance().missions(), out);
            } else {
                LedgerPrinter::table(game::MissionLedger::Instance().missions(), out);
            }
            return 0;
        case RunMode::Scenario: {
            ScenarioRunner runner(session, out, err, &extensions);
            return runner.run(o.scenario->string(), *script);
        }
        case RunMode::ScenarioInWindow:
            return window->runScenario(
                session, o, [&](ScenarioHost& host) {
                    ScenarioRunner runner(host, out, err, &extensions);
                    return runner.run(o.scenario->string(), *script);
                },
                out, err);
        case RunMode::AutoplayInWindow:
            // Watched in the window, the autoplay plays in real time, as a player would.
            return window->runScenario(
                session, o, [&](ScenarioHost& host) { return AutoplayLoop::run(host, *o.autoplay, out, err); },
                out, err, WindowMode::Pace::RealTime);
        case RunMode::Autoplay: return AutoplayLoop::run(session, o.autoplay.value_or(1), out, err);
        case RunMode::Window: return window->run(session, o, out, err);
        case RunMode::Headless: break;
    }
    return HeadlessLoop::run(session, o.scene, HeadlessLoop::Length{o.frames, o.seconds}, out, err);
}

// Files and folders the run makes are its user's alone, whatever umask it was started
// with; the umask before comes back when the run ends.
class PrivateFiles {
public:
    PrivateFiles() : previous_(::umask(077)) {}
    ~PrivateFiles() { ::umask(previous_); }
    PrivateFiles(const PrivateFiles&) = delete;
    PrivateFiles& operator=(const PrivateFiles&) = delete;

private:
    mode_t previous_;
};

}  // namespace

int FrontEnd::run(int argc, const char* const* argv, std::ostream& out, std::ostream& err, WindowMode* window) {
    const CommandLine::Outcome parsed = CommandLine::parse(argc, argv, out, err);
    if (!parsed.options) return parsed.exitCode;
    const LaunchOptions& o = *parsed.options;
    // Before the window opens, whose library would otherwise take the signals for itself.
    const Interrupt interrupt;
    // Everything the game writes (store, logs, analytics) is the player's alone.
    const PrivateFiles privateFiles;

    // Check all input before anything is written to disk.
    std::optional<std::string> script;
    if (o.scenario) {
        script = readScript(*o.scenario, err);
        if (!script) return 2;
    }
    const std::vector<fs::path> roots = ContentRoots::resolve(o.content);
    if (roots.empty()) {
        err << "gaveltown: the game's content is not installed: it belongs in share/gaveltown beside the bin/ "
               "folder of the executable (--content names a folder of it)"
            << std::endl;
        return 2;
    }
    OnlineWorld online;
    try {
        online = OnlineWorld::load(OnlineWorld::Sources{o.adsConfig, o.remoteConfig, o.offline, roots});
    } catch (const std::exception& e) {
        err << "gaveltown: " << e.what() << std::endl;
        return 2;
    }
    const std::optional<RunMode> chosen = chooseMode(o, window, out, err);
    if (!chosen) return 2;
    const RunMode mode = *chosen;
    // A script or the autoplay in the window runs as it would headless: its ads close by
    // themselves too, as nobody is there to close them.
    online.adsCloseByThemselves = !personPlays(mode);

    // A window plays in the player's own time; headless runs keep their clock to themselves,
    // and have no sound to play.
    if (!liveInWindow(mode) && mode != RunMode::ScenarioInWindow) engine::SpeechSynth::keepAwayFromSoundServers();
    if (!liveInWindow(mode)) useUtcUnlessTzIsSet();
    engine::Clock clock = personPlays(mode) && !o.clock
                              ? engine::Clock::system()
                              : engine::Clock::simulated(o.clock.value_or(std::chrono::system_clock::now()));

    fs::path dataDir;
    bool temporary = false;
    try {
        if (o.dataDir) {
            dataDir = DataFolder::prepare(*o.dataDir);
        } else if (o.scenario) {
            dataDir = DataFolder::makeTemporary("gaveltown-scenario");
            temporary = true;
        } else if (auto standard = DataFolder::defaultPath()) {
            dataDir = DataFolder::prepare(*standard);
        } else {
            err << "gaveltown: neither XDG_DATA_HOME nor HOME is set; choose a folder with --data-dir" << std::endl;
            return 2;
        }
    } catch (const std::exception& e) {
        err << "gaveltown: " << e.what() << std::endl;
        return 2;
    }

    int status = 2;
    try {
        DeviceLog log(dataDir / "logs" / "device.log", err);
        engine::log::info("gaveltown starts: data folder {}, seed {}, clock {}, frame time {} s", dataDir.string(),
                          o.seed, engine::Clock::formatIso8601(clock.nowUtc()), o.frameTime);
        for (const fs::path& root : roots) engine::log::info("content folder {}", root.string());
        engine::registerEngineTypes();
        game::registerGameTypes();

        GameSession::Settings settings;
        settings.dataDir = dataDir;
        settings.seed = o.seed;
        settings.frameTime = static_cast<float>(o.frameTime);
        settings.makeLoader = [roots] { return std::make_unique<engine::JsonContentLoader>(roots); };
        settings.onStart = [&online, mode](engine::Runtime& rt) {
            // Money a crash or a kill kept from the player last time is theirs from the start.
            game::ShopPayment::payAllOwed();
            online.applyTo(rt);
            game::prepareRun(rt);
            if (!liveInWindow(mode)) rt.scenes().setFinishLoadsEachFrame(true);
        };
        status = runSession(clock, std::move(settings), o, script, mode, window, out, err);
        engine::log::info("gaveltown ends with status {}{}", status,
                          Interrupt::requested() ? ", interrupted by a signal" : "");
    } catch (const std::exception& e) {
        err << "gaveltown: " << e.what() << std::endl;
        status = 2;
    }

    if (temporary) {
        if (status == 0) {
            std::error_code ec;
            fs::remove_all(dataDir, ec);
        } else {
            err << "gaveltown: the run's data folder is kept at " << dataDir.string() << std::endl;
        }
    }
    return status;
}

}  // namespace frontend

#include "app/headless/FrontEnd.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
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

// Plays the run in the mode the options chose; the session (and with it the store) is
// closed, quit callbacks and all, before this returns.
struct Mode {
    WindowMode* window = nullptr;
    bool windowed = false;
    bool scriptInWindow = false;
    bool autoplayInWindow = false;
    bool fallbackAutoplay = false;
};

int runSession(engine::Clock& clock, GameSession::Settings settings, const LaunchOptions& o,
               const std::optional<std::string>& script, const Mode& mode, std::ostream& out, std::ostream& err) {
    WindowMode* window = mode.window;
    GameSession session(clock, std::move(settings));
    int status = 2;

    if (script) {
        ScenarioExtensions extensions;
        installScenarioModules(extensions);
        if (mode.scriptInWindow) {
            status = window->runScenario(
                session, o, [&](ScenarioHost& host) {
                    ScenarioRunner runner(host, out, err, &extensions);
                    return runner.run(o.scenario->string(), *script);
                },
                out, err);
        } else {
            ScenarioRunner runner(session, out, err, &extensions);
            status = runner.run(o.scenario->string(), *script);
        }
    } else if (mode.autoplayInWindow) {
        // Watched in the window, the autoplay plays in real time, as a player would.
        status = window->runScenario(
            session, o, [&](ScenarioHost& host) { return AutoplayLoop::run(host, *o.autoplay, out, err); }, out, err,
            WindowMode::Pace::RealTime);
    } else if (o.autoplay || mode.fallbackAutoplay) {
        status = AutoplayLoop::run(session, o.autoplay.value_or(1), out, err);
    } else if (mode.windowed) {
        status = window->run(session, o, out, err);
    } else {
        status = HeadlessLoop::run(session, o.scene, HeadlessLoop::Length{o.frames, o.seconds}, out, err);
    }
    return status;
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
    bool windowed = false;
    // Where no window can open, the game shows what it does by playing a mission itself.
    bool fallbackAutoplay = false;
    // A script with --screenshot (and no --headless) plays in the window so the state it
    // reaches can be seen; every other script stays headless.
    const bool scriptInWindow = o.scenario && o.screenshot && !o.headless;
    if (scriptInWindow) {
        std::string why = "the window front end is not available in this build";
        if (!window || !window->open(o, why)) {
            err << "gaveltown: " << why << "; the scenario's screenshot needs a window" << std::endl;
            return 2;
        }
    }
    if (!o.scenario && !o.headless) {
        std::string why = "the window front end is not available in this build";
        windowed = window && window->open(o, why);
        if (!windowed) {
            fallbackAutoplay = !o.autoplay && !o.sceneGiven && !o.frames && !o.seconds;
            out << "gaveltown: " << why
                << (o.autoplay ? "; the autoplay plays headless"
                               : fallbackAutoplay ? "; playing one mission by itself, headless" : "; running headless")
                << std::endl;
        }
    }
    // The autoplay can be watched in the window, each of its frames drawn.
    const bool autoplayInWindow = windowed && o.autoplay;
    // A script or the autoplay in the window runs as it would headless: its ads close by
    // themselves too, as nobody is there to close them.
    online.adsCloseByThemselves = !windowed || autoplayInWindow;

    // A window plays in the player's own time; headless runs keep their clock to themselves,
    // and have no sound to play.
    if (!windowed && !scriptInWindow) engine::SpeechSynth::keepAwayFromSoundServers();
    if (!windowed) useUtcUnlessTzIsSet();
    engine::Clock clock = windowed && !o.clock && !autoplayInWindow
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
        settings.onStart = [&online, windowed](engine::Runtime& rt) {
            // Money a crash or a kill kept from the player last time is theirs from the start.
            game::ShopPayment::payAllOwed();
            online.applyTo(rt);
            game::prepareRun(rt);
            if (!windowed) rt.scenes().setFinishLoadsEachFrame(true);
        };
        status = runSession(clock, std::move(settings), o, script,
                            Mode{window, windowed, scriptInWindow, autoplayInWindow, fallbackAutoplay}, out, err);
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

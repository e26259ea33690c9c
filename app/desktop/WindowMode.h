#pragma once

#include <functional>
#include <iosfwd>
#include <string>

namespace frontend {

class GameSession;
class ScenarioHost;
struct LaunchOptions;

// A window front end the executable may bring along; the headless front end has none
// of its own and runs without a window when it is given none or none can open.
class WindowMode {
public:
    virtual ~WindowMode() = default;
    // Opens the window. False, with the reason in one line in `why`, when no display
    // (or no OpenGL 3.3) is available here.
    virtual bool open(const LaunchOptions& options, std::string& why) = 0;
    // Plays the game in the open window from the start scene until it quits.
    // Exit status: 0 done, 2 the start scene cannot be loaded or a screenshot failed.
    virtual int run(GameSession& session, const LaunchOptions& options, std::ostream& out, std::ostream& err) = 0;
    // Plays a scenario script (or anything else that drives the frames) in the open
    // window, each of its frames drawn, at the session's fixed frame time or, with
    // `Pace::RealTime`, at the time each frame really took; then saves --screenshot, if
    // given, of the last state. Returns the script's status, or 2 when the screenshot
    // failed.
    using Script = std::function<int(ScenarioHost&)>;
    enum class Pace { FixedFrames, RealTime };
    virtual int runScenario(GameSession& session, const LaunchOptions& options, const Script& script,
                            std::ostream& out, std::ostream& err, Pace pace = Pace::FixedFrames) = 0;
};

}  // namespace frontend

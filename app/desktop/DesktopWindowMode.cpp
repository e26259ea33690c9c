/*
 * Puts a session into a real window. open() turns the launch options into window settings and
 * fills window_, which run() and runScenario() both draw in, so without a successful open() each
 * returns 2. run() loads the start scene and leaves control to a WindowLoop; runScenario() gives
 * control to a script, which asks a WindowScenarioHost for its frames.
 */
#include "app/desktop/DesktopWindowMode.h"

#include <ostream>

#include "engine/render/WindowLoop.h"
#include "app/desktop/WindowScenarioHost.h"
#include "app/headless/GameSession.h"
#include "app/headless/Interrupt.h"
#include "app/headless/LaunchOptions.h"
#include "engine/core/ContentLoader.h"
#include "engine/core/Runtime.h"
#include "engine/render/Window.h"
#include "engine/render/WindowUnavailable.h"

namespace frontend {

// Defined here because the header only forward-declares engine::Window, and unique_ptr needs the
// complete type to delete it.
DesktopWindowMode::DesktopWindowMode() = default;
DesktopWindowMode::~DesktopWindowMode() = default;

bool DesktopWindowMode::open(const LaunchOptions& o, std::string& why) {
    engine::WindowOptions w;
    w.width = o.width;
    w.height = o.height;
    w.vsync = o.vsync;
    w.fullscreen = o.fullscreen;
    try {
        window_ = std::make_unique<engine::Window>(w);
    } catch (const engine::WindowUnavailable& e) {
        why = e.what();
        return false;
    }
    return true;
}

int DesktopWindowMode::run(GameSession& session, const LaunchOptions& o, std::ostream& out, std::ostream& err) {
    if (!window_) {
        err << "gaveltown: the window is not open" << std::endl;
        return 2;
    }
    engine::Runtime& rt = session.runtime();
    engine::WindowLoop::Settings s;
    s.fps = o.fps;
    s.screenshot = o.screenshot;
    s.screenshotAfter = o.screenshotAfter;
    // Without --frames the loop's own default limit stands.
    if (o.frames) s.maxFrames = *o.frames;
    s.maxSeconds = o.seconds;
    s.stopRequests = &Interrupt::count;
    // The loop comes first: its frame timing must hear the physics steps end before any
    // system the scene brings adds hooks of its own.
    engine::WindowLoop loop(*window_, rt, s);
    try {
        if (!rt.loader() || !rt.loader()->hasScene(o.scene)) {
            err << "gaveltown: no scene named \"" << o.scene << "\" in the content folders" << std::endl;
            return 2;
        }
        rt.scenes().loadNow(o.scene);
    } catch (const engine::ContentError& e) {
        err << "gaveltown: scene \"" << o.scene << "\" cannot be loaded: " << e.what() << std::endl;
        return 2;
    }
    return loop.run(out, err);
}

int DesktopWindowMode::runScenario(GameSession& session, const LaunchOptions& o, const Script& script,
                                   std::ostream& out, std::ostream& err, Pace pace) {
    if (!window_) {
        err << "gaveltown: the window is not open" << std::endl;
        return 2;
    }
    engine::WindowLoop::Settings s;
    s.fps = o.fps;
    // Under Pace::RealTime this stays unset, so frames take their real time.
    if (pace == Pace::FixedFrames) s.fixedFrameTime = session.frameTime();
    s.stopRequests = &Interrupt::count;
    WindowScenarioHost host(session, *window_, s);
    const int status = script(host);
    if (!o.screenshot) return status;
    // The loop is fetched from the host only now, because a restart inside the script replaces it.
    // The picture needs one more frame to be drawn, hence the frame() call after the request.
    host.loop().screenshotNextFrame(*o.screenshot, out, err);
    host.loop().frame();
    // A loop failure outranks the script: script 1 and loop 2 give 2, script 1 and loop 0 give 1.
    return host.loop().status() != 0 ? host.loop().status() : status;
}

}  // namespace frontend

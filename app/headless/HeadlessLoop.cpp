/*
 * Loads the start scene synchronously, then steps the session one frame at a time and prints a
 * line whenever the active scene differs from the last one shown. A file-wide atomic flag links
 * the signal handler to the loop, and a guard object installs the handlers just before the loop
 * and restores them on return. Problems with the start scene are reported before a frame has run.
 */
#include "app/headless/HeadlessLoop.h"

#include <atomic>
#include <cmath>
#include <csignal>
#include <ostream>

#include "app/headless/GameSession.h"
#include "engine/core/ContentLoader.h"
#include "engine/core/Runtime.h"

namespace frontend {

namespace {

std::atomic<bool> g_interrupted{false};

// Sets nothing but the flag, as little else is allowed in a signal handler. The loop reads it
// between frames, so a frame under way finishes first.
void onSignal(int) { g_interrupted = true; }

// Catches SIGINT and SIGTERM for the loop's lifetime, so an interrupted run still quits
// the way the app quits (quit callbacks, store closed).
class InterruptGuard {
public:
    InterruptGuard() {
        // The flag outlives the guard, so a signal left over from an earlier run would otherwise
        // end this one before its first frame.
        g_interrupted = false;
        previousInt_ = std::signal(SIGINT, onSignal);
        previousTerm_ = std::signal(SIGTERM, onSignal);
    }
    ~InterruptGuard() {
        std::signal(SIGINT, previousInt_);
        std::signal(SIGTERM, previousTerm_);
    }

private:
    void (*previousInt_)(int);
    void (*previousTerm_)(int);
};

std::string activeSceneName(engine::Runtime& rt) {
    const engine::Scene* s = rt.scenes().activeScene();
    return s ? s->name() : std::string();
}

}  // namespace

int HeadlessLoop::run(GameSession& session, const std::string& startScene, Length length, std::ostream& out,
                      std::ostream& err) {
    engine::Runtime& rt = session.runtime();
    try {
        if (!rt.loader() || !rt.loader()->hasScene(startScene)) {
            err << "gaveltown: no scene named \"" << startScene << "\" in the content folders" << std::endl;
            return 2;
        }
        rt.scenes().loadNow(startScene);
    } catch (const engine::ContentError& e) {
        err << "gaveltown: scene \"" << startScene << "\" cannot be loaded: " << e.what() << std::endl;
        return 2;
    }
    out << "frame 0: scene " << startScene << std::endl;

    std::optional<uint64_t> limit = length.frames;
    // Part of a frame counts as a whole one, but rounding noise does not: a quotient of 120.5
    // gives 121 frames, 120.0000000005 gives 120. Seconds replace a frame count when both are
    // given.
    if (length.seconds) limit = static_cast<uint64_t>(std::ceil(*length.seconds / session.frameTime() - 1e-9));

    InterruptGuard guard;
    std::string shown = startScene;
    const engine::Scene* shownScene = rt.scenes().activeScene();
    uint64_t frame = 0;
    while ((!limit || frame < *limit) && !rt.quitRequested() && !g_interrupted) {
        session.runFrame();
        ++frame;
        const engine::Scene* now = rt.scenes().activeScene();
        // The pointer notices a new scene of the same name, the name a new scene at the old
        // address. shownScene may dangle by now, so it is compared but not dereferenced.
        if (now != shownScene || activeSceneName(rt) != shown) {
            shownScene = now;
            shown = activeSceneName(rt);
            out << "frame " << frame << ": scene " << shown << std::endl;
        }
    }
    const char* why = rt.quitRequested() ? "the game quit" : (g_interrupted ? "interrupted" : "done");
    out << why << " after " << frame << " frames (" << static_cast<double>(frame) * session.frameTime() << " s)"
        << std::endl;
    return 0;
}

}  // namespace frontend

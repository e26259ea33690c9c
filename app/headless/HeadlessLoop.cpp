/*
 * Starts one scene, ticks the session until a limit, a quit request or an interrupt ends it, and
 * writes progress to out. The stop conditions are tested before each frame, so a limit of 0 runs
 * none. Only a missing scene or a ContentError gives status 2; an interrupted run still returns 0.
 */
#include "app/headless/HeadlessLoop.h"

#include <cmath>
#include <ostream>

#include "app/headless/GameSession.h"
#include "app/headless/Interrupt.h"
#include "engine/core/ContentLoader.h"
#include "engine/core/Runtime.h"

namespace frontend {

namespace {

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
    // Seconds win over frames when both are given. Rounding up covers the whole time: 1 s at 1/60
    // s gives about 59.999997, so 60 frames. The small subtraction keeps a quotient just above a
    // whole number from adding a frame.
    if (length.seconds) limit = static_cast<uint64_t>(std::ceil(*length.seconds / session.frameTime() - 1e-9));

    std::string shown = startScene;
    // Kept only to compare addresses, never dereferenced, because the scene may be gone by the
    // next frame.
    const engine::Scene* shownScene = rt.scenes().activeScene();
    uint64_t frame = 0;
    while ((!limit || frame < *limit) && !rt.quitRequested() && !Interrupt::requested()) {
        session.runFrame();
        ++frame;
        const engine::Scene* now = rt.scenes().activeScene();
        if (now != shownScene || activeSceneName(rt) != shown) {
            shownScene = now;
            shown = activeSceneName(rt);
            out << "frame " << frame << ": scene " << shown << std::endl;
        }
    }
    const char* why = rt.quitRequested() ? "the game quit" : (Interrupt::requested() ? "interrupted" : "done");
    out << why << " after " << frame << " frames (" << static_cast<double>(frame) * session.frameTime() << " s)"
        << std::endl;
    return 0;
}

}  // namespace frontend

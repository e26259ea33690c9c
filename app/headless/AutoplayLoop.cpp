#include "app/headless/AutoplayLoop.h"

#include <ostream>

#include "app/headless/Interrupt.h"
#include "app/headless/scenario/ScenarioHost.h"
#include "engine/core/ContentLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/autoplay/AutoPlayer.h"

namespace frontend {

namespace {
constexpr const char* kGameplayScene = "OV_Gameplay";
// Far more than a mission's 600-second countdown: a run that gets nowhere still ends.
constexpr double kGameSecondsPerMission = 1200.0;
}  // namespace

int AutoplayLoop::run(ScenarioHost& host, int missions, std::ostream& out, std::ostream& err) {
    engine::Runtime& rt = host.runtime();
    try {
        if (!rt.loader() || !rt.loader()->hasScene(kGameplayScene)) {
            err << "gaveltown: no scene named \"" << kGameplayScene << "\" in the content folders" << std::endl;
            return 2;
        }
        rt.scenes().loadNow(kGameplayScene);
    } catch (const engine::ContentError& e) {
        err << "gaveltown: scene \"" << kGameplayScene << "\" cannot be loaded: " << e.what() << std::endl;
        return 2;
    }

    // The player lives on a persistent object, so a completed level's reload keeps it.
    auto* player = engine::GameObject::create("Autoplay")->addComponent<game::AutoPlayer>();
    player->missions = missions;
    player->onReport = [&out](int number, const game::MissionReport& report) {
        out << report.line(number) << std::endl;
    };
    engine::Ref<game::AutoPlayer> alive(player);

    // Frames may be fixed steps (headless) or take the time they really took (the
    // window): the run's length is read from the game's own clock either way.
    const double start = engine::Time::unscaledTime();
    const double limit = kGameSecondsPerMission * missions;
    while (alive && !alive->finished() && !rt.quitRequested() && !Interrupt::requested() &&
           engine::Time::unscaledTime() - start < limit) {
        host.runFrame();
    }
    const double elapsed = engine::Time::unscaledTime() - start;
    if (Interrupt::requested()) {
        const size_t played = alive ? alive->reports().size() : 0;
        err << "gaveltown: the autoplay was interrupted after " << played << " of " << missions << " missions"
            << std::endl;
        return 1;
    }
    if (!alive || !alive->finished()) {
        err << "gaveltown: the autoplay did not finish its missions within " << elapsed << " s" << std::endl;
        return 1;
    }
    int completed = 0;
    for (const game::MissionReport& r : alive->reports()) completed += r.completed ? 1 : 0;
    out << completed << " of " << missions << " missions completed in " << elapsed << " s" << std::endl;
    return alive->allCompleted() ? 0 : 1;
}

}  // namespace frontend

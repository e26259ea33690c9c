#include "app/headless/AutoplayLoop.h"

#include <cmath>
#include <ostream>

#include "app/headless/scenario/ScenarioHost.h"
#include "engine/core/ContentLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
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

    const auto limit = static_cast<uint64_t>(std::ceil(kGameSecondsPerMission * missions / host.frameTime()));
    uint64_t frame = 0;
    while (alive && !alive->finished() && !rt.quitRequested() && frame < limit) {
        host.runFrame();
        ++frame;
    }
    if (!alive || !alive->finished()) {
        err << "gaveltown: the autoplay did not finish its missions within " << frame << " frames" << std::endl;
        return 1;
    }
    int completed = 0;
    for (const game::MissionReport& r : alive->reports()) completed += r.completed ? 1 : 0;
    out << completed << " of " << missions << " missions completed in "
        << static_cast<double>(frame) * host.frameTime() << " s" << std::endl;
    return alive->allCompleted() ? 0 : 1;
}

}  // namespace frontend

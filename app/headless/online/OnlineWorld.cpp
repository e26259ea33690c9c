/*
 * Builds the simulated outside world from configuration files and pushes it into a runtime's
 * services. A file named explicitly wins over one found in the content roots, and without either
 * the defaults stay. Applying a world also records it in a link kept as a service of that runtime,
 * which is how later commands find the object to edit. The link holds a plain pointer, so an
 * applied world must outlive its use through that runtime.
 */
#include "app/headless/online/OnlineWorld.h"

#include <memory>
#include <system_error>

#include "engine/core/Runtime.h"
#include "engine/platform/ads/AdSimulation.h"
#include "engine/platform/firebase/FirebaseApp.h"
#include "engine/platform/firebase/NetworkReachability.h"

namespace frontend {

namespace fs = std::filesystem;

namespace {

// Which world a runtime's commands change.
struct WorldLink {
    // Points to a world owned elsewhere or to `own`; null until one is applied or asked for.
    OnlineWorld* world = nullptr;
    std::unique_ptr<OnlineWorld> own;
};

std::optional<fs::path> firstIn(const std::vector<fs::path>& roots, const char* relative) {
    for (const fs::path& root : roots) {
        std::error_code ec;
        const fs::path candidate = root / relative;
        // With an error_code, a path that cannot be examined counts as no match and the search
        // goes on instead of throwing.
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

}  // namespace

OnlineWorld OnlineWorld::load(const Sources& sources) {
    OnlineWorld w;
    if (auto file = sources.adsConfig ? sources.adsConfig : firstIn(sources.contentRoots, kAdsConfigFile)) {
        w.ads = engine::AdNetworkConfig::load(*file);
    }
    if (auto file = sources.remoteConfig ? sources.remoteConfig : firstIn(sources.contentRoots, kRemoteConfigFile)) {
        w.remote = engine::RemoteConfigServer::load(*file);
    }
    w.online = !sources.offline;
    return w;
}

void OnlineWorld::applyTo(engine::Runtime& rt) {
    engine::AdSimulation& sim = rt.service<engine::AdSimulation>();
    sim.setConfig(ads);
    sim.setAutoClose(adsCloseByThemselves);
    rt.service<engine::FirebaseApp>().remoteConfig().server() = remote;
    rt.service<engine::NetworkReachability>().setOnline(online);
    rt.service<WorldLink>().world = this;
}

OnlineWorld& OnlineWorld::of(engine::Runtime& rt) {
    WorldLink& link = rt.service<WorldLink>();
    if (!link.world) {
        // Starts from what the services hold now, so the first command, which applies the whole
        // world, changes no more than its own setting.
        link.own = std::make_unique<OnlineWorld>();
        link.world = link.own.get();
        link.world->ads = rt.service<engine::AdSimulation>().config();
        link.world->remote = rt.service<engine::FirebaseApp>().remoteConfig().server();
        link.world->online = rt.service<engine::NetworkReachability>().online();
    }
    return *link.world;
}

}  // namespace frontend

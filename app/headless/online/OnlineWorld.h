#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/platform/ads/AdNetworkConfig.h"
#include "engine/platform/firebase/RemoteConfigServer.h"

namespace engine {
class Runtime;
}

namespace frontend {

// The outside world a run of the game talks to: the simulated ad networks (and the
// player in front of their ads), the remote-configuration server and whether the device
// has a network. It belongs to the session, not to one runtime: an app restart finds
// the servers and the device as it left them. The session applies it to every runtime
// it starts; scenario commands change it and the running runtime with it.
class OnlineWorld {
public:
    struct Sources {
        std::optional<std::filesystem::path> adsConfig;     // --ads-config
        std::optional<std::filesystem::path> remoteConfig;  // --remote-config
        bool offline = false;                               // --offline
        // Where the game's default files (services/ads-config.json,
        // services/remote-config.json) are looked up, first match wins.
        std::vector<std::filesystem::path> contentRoots;
    };

    static constexpr const char* kAdsConfigFile = "services/ads-config.json";
    static constexpr const char* kRemoteConfigFile = "services/remote-config.json";

    OnlineWorld() = default;
    // Reads the files. Throws std::runtime_error naming a file that cannot be read or used.
    static OnlineWorld load(const Sources& sources);

    // Sets the runtime's ad networks, remote-configuration server and reachability to
    // this world and makes it the world that runtime's scenario commands change.
    void applyTo(engine::Runtime& rt);
    // The world applied to `rt`, or one made for it alone when none was.
    static OnlineWorld& of(engine::Runtime& rt);

    engine::AdNetworkConfig ads = engine::AdNetworkConfig::defaults();
    engine::RemoteConfigServer remote;
    bool online = true;
    // Headless runs let shown ads end by themselves; in the window the player closes them.
    bool adsCloseByThemselves = true;
};

}  // namespace frontend

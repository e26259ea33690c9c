#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/platform/firebase/RemoteConfigServer.h"
#include "engine/platform/firebase/RemoteConfigValue.h"

namespace engine {

class FirebaseApp;

// How a fetch task ended.
struct FetchTask {
    bool isCanceled = false;
    bool isFaulted = false;
    bool isCompleted = false;
    std::string error;  // set when faulted
};

// The app's remote-configuration client, owned by FirebaseApp: defaults, fetches from
// the simulated server with a cache expiration, activation of the fetched values, and
// the values read as text or as booleans. Every continuation runs on the main thread.
// setDefaultsAsync may be called from any thread; everything else from the main thread.
class RemoteConfig {
public:
    struct Info {
        LastFetchStatus lastFetchStatus = LastFetchStatus::NoFetchYet;
        std::optional<Clock::TimePoint> fetchTime;  // of the last successful fetch
    };

    explicit RemoteConfig(FirebaseApp& app) : app_(app) {}

    // Throws std::logic_error before Firebase has found its dependencies.
    void setDefaultsAsync(std::map<std::string, std::string> defaults, std::function<void()> done);
    // A fetch within `cacheExpirationSeconds` of the last successful one is answered from
    // the cache without asking the server; 0 always asks it.
    void fetchAsync(double cacheExpirationSeconds, std::function<void(const FetchTask&)> done);
    // Makes the last fetched values the active ones; `done(true)` when that changed them.
    void activateAsync(std::function<void(bool)> done);

    // The active value, else the default, else the empty text.
    RemoteConfigValue getValue(std::string_view key) const;
    Info info() const { return info_; }

    const RemoteConfigServer& server() const { return server_; }
    RemoteConfigServer& server() { return server_; }
    int fetchesSent() const { return fetchesSent_; }

private:
    void finishFetch(std::function<void(const FetchTask&)> done);

    FirebaseApp& app_;
    mutable std::mutex defaultsMutex_;
    std::map<std::string, std::string, std::less<>> defaults_;
    std::optional<std::map<std::string, std::string, std::less<>>> fetched_;
    std::map<std::string, std::string, std::less<>> active_;
    bool fetchedActivated_ = false;
    Info info_;
    RemoteConfigServer server_;
    int fetchesSent_ = 0;
};

}  // namespace engine

/*
 * Moves configuration values through stages: a fetch stores the server's set in fetched_,
 * activateAsync copies it to active_, and getValue reads active_ first and the defaults second.
 * Fetched values therefore stay invisible until activated. Completion callbacks go through
 * FirebaseApp's main-thread queue. Only the defaults are locked, since they may be set from the
 * dependency check's worker; the other state is used without a lock.
 */
#include "engine/platform/firebase/RemoteConfig.h"

#include <chrono>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/platform/firebase/FirebaseApp.h"
#include "engine/platform/firebase/NetworkReachability.h"

namespace engine {

void RemoteConfig::setDefaultsAsync(std::map<std::string, std::string> defaults, std::function<void()> done) {
    if (!app_.defaultInstance()) {
        throw std::logic_error("Firebase is not initialised: check its dependencies first");
    }
    {
        std::lock_guard<std::mutex> lock(defaultsMutex_);
        // The new set replaces the old one whole, so a default missing from it is gone.
        defaults_.clear();
        defaults_.insert(defaults.begin(), defaults.end());
    }
    app_.postToMainThread([done = std::move(done)] {
        if (done) done();
    });
}

void RemoteConfig::fetchAsync(double cacheExpirationSeconds, std::function<void(const FetchTask&)> done) {
    const Clock& clock = Runtime::current().clock();
    // A recent successful fetch is reused without a new request. With an expiration of 3600
    // seconds, an age of 1800 is answered from the cache and an age of exactly 3600 fetches again.
    // A negative age, after the clock was set back, also fetches, as does an expiration of zero.
    if (cacheExpirationSeconds > 0.0 && info_.fetchTime && fetched_) {
        const double age = std::chrono::duration<double>(clock.nowUtc() - *info_.fetchTime).count();
        if (age >= 0.0 && age < cacheExpirationSeconds) {
            app_.postToMainThread([done = std::move(done)] {
                FetchTask t;
                t.isCompleted = true;
                if (done) done(t);
            });
            return;
        }
    }
    ++fetchesSent_;
    // Reachability and the server's outcome are read when the delay ends, not when the fetch is
    // requested.
    app_.postToMainThread([this, done = std::move(done)]() mutable { finishFetch(std::move(done)); },
                          app_.timing().fetch);
}

void RemoteConfig::finishFetch(std::function<void(const FetchTask&)> done) {
    FetchTask t;
    if (!NetworkReachability::current().online()) {
        t.isFaulted = true;
        t.error = "The remote configuration server cannot be reached: the device is offline.";
        info_.lastFetchStatus = LastFetchStatus::Failure;
    } else {
        switch (server_.outcome) {
            case RemoteConfigServer::Outcome::Ok:
                t.isCompleted = true;
                info_.lastFetchStatus = LastFetchStatus::Success;
                fetched_ = server_.values;
                fetchedActivated_ = false;
                info_.fetchTime = Runtime::current().clock().nowUtc();
                break;
            case RemoteConfigServer::Outcome::Failure:
                // The task counts as completed although no values arrived, so callers must look at
                // lastFetchStatus. Earlier fetched values and their fetch time stay as they were.
                t.isCompleted = true;
                info_.lastFetchStatus = LastFetchStatus::Failure;
                break;
            case RemoteConfigServer::Outcome::Pending:
                t.isCompleted = true;
                info_.lastFetchStatus = LastFetchStatus::Pending;
                break;
            case RemoteConfigServer::Outcome::Fault:
                t.isFaulted = true;
                t.error = "The fetch failed on the server.";
                info_.lastFetchStatus = server_.faultStatus;
                break;
        }
    }
    if (done) done(t);
}

void RemoteConfig::activateAsync(std::function<void(bool)> done) {
    // The values switch during this call and only the callback waits. It gets true only if the new
    // set differs from the active one; activating again without a new fetch gives false.
    bool changed = false;
    if (fetched_ && !fetchedActivated_) {
        changed = active_ != *fetched_;
        active_ = *fetched_;
        fetchedActivated_ = true;
    }
    app_.postToMainThread([changed, done = std::move(done)] {
        if (done) done(changed);
    });
}

RemoteConfigValue RemoteConfig::getValue(std::string_view key) const {
    if (auto it = active_.find(key); it != active_.end()) {
        return RemoteConfigValue(it->second, RemoteConfigValue::Source::Remote);
    }
    std::lock_guard<std::mutex> lock(defaultsMutex_);
    if (auto it = defaults_.find(key); it != defaults_.end()) {
        return RemoteConfigValue(it->second, RemoteConfigValue::Source::Default);
    }
    // A key found in neither set yields an empty value marked Static, not an error.
    return RemoteConfigValue("", RemoteConfigValue::Source::Static);
}

}  // namespace engine

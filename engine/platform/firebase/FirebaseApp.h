#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/HookHandle.h"
#include "engine/platform/firebase/RemoteConfig.h"

namespace engine {

class Runtime;

// Firebase as the game meets it (a runtime service): the dependency check, the default
// app, the analytics collection switch and the remote configuration.
//
// The dependency check's continuation runs on a worker thread, as the real service's
// does. The worker is released and joined by the main thread at the frame the check
// completes, so the continuation never runs while frame code does; it must still only
// use what is safe off the main thread: defaultInstance, the analytics switch,
// RemoteConfig::setDefaultsAsync, postToMainThread and the log. Every later
// continuation comes back to the main thread through postToMainThread, drained before
// `update` each frame.
class FirebaseApp {
public:
    enum class DependencyStatus : int32_t {
        Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailablePermission,
        UnavailableUpdaterequired, UnavailableUpdating, UnavailableOther
    };
    struct AppHandle {
        std::string name = "[DEFAULT]";
    };
    // Real seconds each simulated step takes.
    struct Timing {
        double dependencyCheck = 0.05;
        double fetch = 0.3;
    };

    FirebaseApp();  // serves the runtime running now
    ~FirebaseApp();
    FirebaseApp(const FirebaseApp&) = delete;
    FirebaseApp& operator=(const FirebaseApp&) = delete;

    static FirebaseApp& current();

    void checkAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation);
    // What the next checks find (Available unless a test says otherwise).
    void setDependencyStatus(DependencyStatus s) { checkResult_ = s; }
    // Null until a check found the dependencies available. Safe on any thread.
    const AppHandle* defaultInstance() const { return appReady_.load() ? &app_ : nullptr; }

    void setAnalyticsCollectionEnabled(bool on) { analyticsCollection_.store(on); }
    bool analyticsCollectionEnabled() const { return analyticsCollection_.load(); }

    RemoteConfig& remoteConfig() { return remoteConfig_; }

    // Runs `fn` on the main thread after `seconds` of real time (0: at the next drain).
    // Safe on any thread.
    void postToMainThread(std::function<void()> fn, double seconds = 0.0);

    const Timing& timing() const { return timing_; }
    void setTiming(Timing t) { timing_ = t; }
    int dependencyChecks() const { return checks_; }

private:
    struct Check {
        std::thread worker;
        std::mutex mutex;
        std::condition_variable wake;
        bool go = false;
        bool abandon = false;
        double due = 0.0;
    };
    struct Posted {
        std::function<void()> fn;
        double delay = 0.0;
        double due = -1.0;  // set on the main thread when first seen
        uint64_t seq = 0;
    };

    void frame();
    void release(Check& c, bool abandon);

    Runtime& runtime_;
    Timing timing_;
    DependencyStatus checkResult_ = DependencyStatus::Available;
    AppHandle app_;
    std::atomic<bool> appReady_{false};
    std::atomic<bool> analyticsCollection_{false};
    std::list<std::unique_ptr<Check>> pendingChecks_;
    int checks_ = 0;
    std::mutex postedMutex_;
    std::vector<Posted> posted_;
    uint64_t postedSeq_ = 0;
    std::thread::id mainThread_;
    RemoteConfig remoteConfig_;
    // Last, so it is let go first: the hook stops before anything it calls is gone.
    HookHandle frameHook_;
};

}  // namespace engine

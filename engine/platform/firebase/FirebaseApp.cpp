/*
 * Simulates Firebase's dependency check on worker threads and carries calls from other threads
 * back to the main one. Each check's worker sleeps until the main thread releases it; each frame
 * releases the due checks first and then runs the due posts. A zero-delay post made by a check's
 * continuation therefore runs in that same frame.
 */
#include "engine/platform/firebase/FirebaseApp.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

FirebaseApp::FirebaseApp()
    : runtime_(Runtime::current()), mainThread_(std::this_thread::get_id()), remoteConfig_(*this) {
    frameHook_ = runtime_.addHook(Runtime::Hook::BeforeUpdate, [this](float) { frame(); });
}

FirebaseApp::~FirebaseApp() {
    // A check still under way when the app quits never reports: its continuation would
    // reach a game that is gone.
    for (auto& c : pendingChecks_) release(*c, true);
}

FirebaseApp& FirebaseApp::current() { return Runtime::current().service<FirebaseApp>(); }

void FirebaseApp::checkAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
    ++checks_;
    auto check = std::make_unique<Check>();
    check->due = runtime_.time().unscaledTime + timing_.dependencyCheck;
    Check* c = check.get();
    // Read now, so a later setDependencyStatus affects only checks started after it.
    const DependencyStatus status = checkResult_;
    check->worker = std::thread([this, c, status, continuation = std::move(continuation)] {
        {
            std::unique_lock<std::mutex> lock(c->mutex);
            // The predicate covers spurious wake-ups and a release that came before the worker
            // began to wait.
            c->wake.wait(lock, [c] { return c->go || c->abandon; });
            if (c->abandon) return;
        }
        // Stored before the continuation runs, so defaultInstance() is already non-null inside it.
        if (status == DependencyStatus::Available) appReady_.store(true);
        try {
            if (continuation) continuation(status);
        } catch (const std::exception& e) {
            log::error("the continuation of the Firebase dependency check threw: {}", e.what());
        }
    });
    pendingChecks_.push_back(std::move(check));
}

void FirebaseApp::release(Check& c, bool abandon) {
    {
        // Setting the flag under the mutex keeps the wake-up from falling between the worker's
        // test and its sleep.
        std::lock_guard<std::mutex> lock(c.mutex);
        (abandon ? c.abandon : c.go) = true;
    }
    c.wake.notify_one();
    // Blocks the main thread until the continuation returns, so a continuation must not wait for a
    // frame. The join must come before the Check is destroyed: destroying a joinable std::thread
    // terminates the program.
    if (c.worker.joinable()) c.worker.join();
}

void FirebaseApp::postToMainThread(std::function<void()> fn, double seconds) {
    Posted p;
    p.fn = std::move(fn);
    p.delay = std::max(0.0, seconds);
    // Only the main thread may read the run's clock; a post from elsewhere is timed from
    // the drain that first sees it.
    if (std::this_thread::get_id() == mainThread_) p.due = runtime_.time().unscaledTime + p.delay;
    std::lock_guard<std::mutex> lock(postedMutex_);
    p.seq = postedSeq_++;
    posted_.push_back(std::move(p));
}

void FirebaseApp::frame() {
    const double now = runtime_.time().unscaledTime;
    for (auto it = pendingChecks_.begin(); it != pendingChecks_.end();) {
        if ((*it)->due <= now) {
            release(**it, false);
            it = pendingChecks_.erase(it);
        } else {
            ++it;
        }
    }
    // What the calls below post waits for the next frame.
    std::vector<Posted> due;
    {
        std::lock_guard<std::mutex> lock(postedMutex_);
        for (Posted& p : posted_) {
            // A negative due marks a post from another thread that has no time yet.
            if (p.due < 0.0) p.due = now + p.delay;
        }
        auto split = std::stable_partition(posted_.begin(), posted_.end(), [now](const Posted& p) { return p.due > now; });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(posted_.end()));
        posted_.erase(split, posted_.end());
    }
    // Earliest due first, then posting order: at 5.0 s, a post due at 4.8 runs before one due at
    // 4.9 even if posted later.
    std::stable_sort(due.begin(), due.end(), [](const Posted& a, const Posted& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    // Run with the mutex released, so a call may post again without deadlock.
    for (Posted& p : due) {
        try {
            p.fn();
        } catch (const std::exception& e) {
            log::error("a Firebase continuation threw: {}", e.what());
        }
    }
}

}  // namespace engine

/*
 * Starts the simulated network and hands its load results to the caller as ads or errors. Both
 * paths answer through AdSimulation, and load() neither checks nor waits for initialize().
 */
#include "engine/platform/ads/AdMobSdk.h"

#include "engine/core/Runtime.h"
#include "engine/platform/ads/AdMobFullScreenAd.h"
#include "engine/platform/ads/AdSimulation.h"

namespace engine {

AdMobSdk& AdMobSdk::current() { return Runtime::current().service<AdMobSdk>(); }

void AdMobSdk::initialize(std::function<void()> onComplete) {
    AdSimulation& sim = AdSimulation::current();
    sim.countInitialization(AdNetwork::AdMob);
    sim.deliverLater(sim.config().network(AdNetwork::AdMob).initLatency, [this, done = std::move(onComplete)] {
        // Set first, so the completion handler already sees initialized() as true.
        initialized_ = true;
        if (done) done();
    });
}

void AdMobSdk::load(AdFormat format, const std::string& adUnit, LoadCallback done) {
    AdSimulation& sim = AdSimulation::current();
    if (!isFullScreen(format)) {
        // The refusal goes through deliverLater like the initialisation answer, rather than
        // calling done directly.
        sim.deliverLater(0.0, [done = std::move(done)] {
            if (done) done(nullptr, AdError{0, "Banner formats load through a banner view."});
        });
        return;
    }
    sim.requestLoad(AdNetwork::AdMob, format, adUnit, [done = std::move(done)](const AdLoadResult& r) {
        if (!done) return;
        if (r.ok()) {
            // The ad must live in a shared_ptr because its show() takes a weak reference to
            // itself.
            done(std::make_shared<AdMobFullScreenAd>(*r.creative), std::nullopt);
        } else {
            done(nullptr, r.error);
        }
    });
}

}  // namespace engine

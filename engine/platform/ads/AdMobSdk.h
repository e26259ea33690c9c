#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/ads/AdError.h"
#include "engine/platform/ads/AdKinds.h"

namespace engine {

class AdMobFullScreenAd;

// The first simulated ad network's entry points (a runtime service): initialisation and
// the loads of its full-screen formats. Banner views are AdMobBannerView, consent is
// AdMobConsent. Every callback arrives on the main thread.
class AdMobSdk {
public:
    using LoadCallback = std::function<void(std::shared_ptr<AdMobFullScreenAd>, std::optional<AdError>)>;

    static AdMobSdk& current();

    // Completes after the network's initialisation latency, online or not.
    void initialize(std::function<void()> onComplete);
    bool initialized() const { return initialized_; }
    // The app asks for its ad events on the main thread. The simulation raises them
    // there in any case; the request is kept so a test can see it was made.
    void setRaiseAdEventsOnMainThread(bool on) { raiseOnMainThread_ = on; }
    bool raiseAdEventsOnMainThread() const { return raiseOnMainThread_; }

    // A load of a full-screen format for `adUnit` with an empty request: `done` gets the
    // ad, or no ad and the error. A banner format is refused with an error.
    void load(AdFormat format, const std::string& adUnit, LoadCallback done);

private:
    bool initialized_ = false;
    bool raiseOnMainThread_ = false;
};

}  // namespace engine

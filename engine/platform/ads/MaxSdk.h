#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Event.h"
#include "engine/platform/ads/AdKinds.h"
#include "engine/platform/ads/AdSimulation.h"
#include "engine/platform/ads/MaxEvents.h"

namespace engine {

// The second simulated ad network's entry points (a runtime service): initialisation,
// the user's consent and its dialog, and ads kept per ad unit. A full-screen unit holds
// at most one loaded ad, asked about with isReady and used up by show; a banner or
// medium-rectangle view loads by itself after creation and again every refresh period
// of the configuration, reporting each load. Events are raised on the main thread.
class MaxSdk {
public:
    static MaxSdk& current();

    Event<> onSdkInitializedEvent;
    // Starts the SDK; a second call while it starts or after it started does nothing.
    void initializeSdk();
    bool isInitialized() const { return initialized_; }

    bool hasUserConsent() const;
    void setHasUserConsent(bool consent) { consent_ = consent; }
    // The consent dialog of the SDK's native plugin; the player's answer becomes the
    // user's consent.
    void showConsentDialog();

    // Full-screen formats: Interstitial, Rewarded, AppOpen (and RewardedInterstitial).
    MaxFullScreenEvents& events(AdFormat format);
    // A load while the unit is loading or holds a ready ad changes nothing.
    void load(AdFormat format, const std::string& adUnit);
    bool isReady(AdFormat format, const std::string& adUnit) const;
    // Shows the unit's ready ad. Without one it reports a display failure, except while
    // the unit's ad is already on screen, when the request is dropped.
    void show(AdFormat format, const std::string& adUnit, const std::string& placement = "");

    // Banner (AdFormat::Banner) and medium-rectangle (AdFormat::MRec) views, created
    // hidden.
    MaxAdViewEvents& viewEvents(AdFormat format);
    void createView(AdFormat format, const std::string& adUnit, AdPosition position);
    void setViewPlacement(AdFormat format, const std::string& adUnit, const std::string& placement);
    void showView(AdFormat format, const std::string& adUnit);
    void hideView(AdFormat format, const std::string& adUnit);
    bool viewVisible(AdFormat format, const std::string& adUnit) const;

    static std::string formatLabel(AdFormat format);

private:
    struct Unit {
        std::optional<AdCreative> ready;
        bool loading = false;
    };
    struct View {
        uint64_t slot = 0;
        std::string placement;
        bool loaded = false;
        bool visible = false;
        bool impressionPending = false;
        double revenueUsd = 0.0;
        std::string networkName;
    };
    using Key = std::pair<AdFormat, std::string>;

    MaxAdInfo info(const AdCreative& c, const std::string& placement) const;
    void loadView(const Key& key);
    void syncView(const View& v) const;
    void viewImpression(const Key& key);
    View* view(const Key& key);

    bool starting_ = false;
    bool initialized_ = false;
    std::optional<bool> consent_;
    std::map<AdFormat, MaxFullScreenEvents> events_;
    std::map<AdFormat, MaxAdViewEvents> viewEvents_;
    std::map<Key, Unit> units_;
    std::map<Key, View> views_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace engine

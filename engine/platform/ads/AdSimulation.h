#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/HookHandle.h"
#include "engine/core/Registry.h"
#include "engine/platform/ads/AdError.h"
#include "engine/platform/ads/AdKinds.h"
#include "engine/platform/ads/AdNetworkConfig.h"

namespace engine {

class Runtime;

// What a network delivered for one load: what its stand-in shows and what it pays.
struct AdCreative {
    uint64_t id = 0;
    AdNetwork network = AdNetwork::AdMob;
    AdFormat format = AdFormat::Interstitial;
    std::string adUnit;
    std::string networkName;  // the paying network
    double revenueUsd = 0.0;
    bool testAd = false;
};

struct AdLoadResult {
    std::optional<AdCreative> creative;  // set when the load succeeded
    AdError error;                       // otherwise why not
    bool ok() const { return creative.has_value(); }
};

// A full-screen ad on screen.
struct ShownAd {
    uint64_t id = 0;
    AdCreative creative;
    std::string placement;
    double shownAt = 0.0;   // real seconds of the run
    double duration = 0.0;  // its countdown
    bool rewardEarned = false;
};

// A question a network puts to the player in a full-screen dialog (a consent form).
struct ShownDialog {
    uint64_t id = 0;
    AdNetwork network = AdNetwork::AdMob;
    std::string title;
    double shownAt = 0.0;
    double duration = 0.0;  // a headless run answers after this long
};

// A banner or medium-rectangle view a network created.
struct BannerSlot {
    uint64_t id = 0;
    AdNetwork network = AdNetwork::AdMob;
    AdFormat format = AdFormat::Banner;
    std::string adUnit;
    AdPosition position = AdPosition::TopCenter;
    bool fullWidth = false;
    bool loaded = false;
    bool visible = false;
};

// The ad networks' side of the simulation (a runtime service): it answers loads after
// their latency with fill or an error, puts shown full-screen ads and dialogs on the
// screen and ends them after their countdown, keeps the banner views the window draws,
// and counts what was shown. Every answer reaches the SDKs on the main thread, from the
// frame stage before `update`. A run starts with AdNetworkConfig::defaults(); the front
// end replaces that with the --ads-config file, and scenario commands change it.
class AdSimulation {
public:
    struct Presentation {
        std::function<void()> opened;    // on screen: the impression
        std::function<void()> rewarded;  // a rewarded format's countdown ran out with the player still there
        std::function<void()> closed;
    };

    AdSimulation();  // serves the runtime running now
    ~AdSimulation();
    AdSimulation(const AdSimulation&) = delete;
    AdSimulation& operator=(const AdSimulation&) = delete;

    static AdSimulation& current();

    const AdNetworkConfig& config() const { return config_; }
    AdNetworkConfig& config() { return config_; }
    void setConfig(AdNetworkConfig c) { config_ = std::move(c); }

    // Whether shown ads and dialogs end by themselves after their countdown (headless
    // runs) or wait for the player's close and answer (the window).
    bool autoClose() const { return autoClose_; }
    void setAutoClose(bool on) { autoClose_ = on; }

    // Real seconds since the run began, the clock of every simulated delay.
    double now() const;
    // Runs `fn` on the main thread once `seconds` of real time have passed (0: next frame).
    void deliverLater(double seconds, std::function<void()> fn);
    // Runs what is due now; the frame hook calls it every frame.
    void deliverDue();

    // A load of `format` from `network` for `adUnit`: after the format's latency `done`
    // gets a creative when the device is online, the unit is named and the format fills,
    // otherwise the error the network reports for that case.
    void requestLoad(AdNetwork network, AdFormat format, const std::string& adUnit,
                     std::function<void(const AdLoadResult&)> done);

    // Puts a full-screen ad on screen and counts it. `opened` follows on the next frame;
    // when its countdown ends a rewarded format earns its reward (unless the player
    // leaves early) and, with autoClose, the ad closes.
    uint64_t present(const AdCreative& creative, std::string placement, Presentation handlers);
    // The player closes the ad; before its countdown ends that forfeits a reward.
    bool close(uint64_t id);
    const std::vector<ShownAd>& shownAds() const { return shown_; }
    bool showing(AdNetwork network, const std::string& adUnit, AdFormat format) const;
    // Full-screen ads of that format shown by that network since the run began.
    int shownCount(AdFormat format, AdNetwork network) const;

    // A dialog answered by the player: `done(true)` when they agree. A headless run
    // agrees after `seconds`.
    uint64_t presentDialog(AdNetwork network, std::string title, double seconds, std::function<void(bool)> done);
    bool answer(uint64_t dialogId, bool yes);
    const std::vector<ShownDialog>& dialogs() const { return dialogs_; }
    int dialogsShown() const { return dialogsShown_; }

    uint64_t addBanner(BannerSlot slot);
    BannerSlot* banner(uint64_t id);
    const std::vector<BannerSlot>& banners() const { return banners_; }
    // Views that are loaded and visible.
    int bannersOnScreen() const;

    // How often each network's SDK was initialised in this run.
    void countInitialization(AdNetwork network) { ++initializations_[static_cast<size_t>(network)]; }
    int initializations(AdNetwork network) const { return initializations_[static_cast<size_t>(network)]; }

    static void reflect(TypeBuilder<AdSimulation>& b);

private:
    struct Pending {
        std::function<void()> fn;
    };
    void finish(uint64_t id);
    void countdownOver(uint64_t id);
    void endDialog(uint64_t id, bool yes);
    int admobInits() const { return initializations(AdNetwork::AdMob); }
    int maxInits() const { return initializations(AdNetwork::Max); }
    int totalShown() const;

    Runtime& runtime_;
    AdNetworkConfig config_ = AdNetworkConfig::defaults();
    bool autoClose_ = true;
    std::map<std::pair<double, uint64_t>, Pending> queue_;
    uint64_t seq_ = 0;
    uint64_t nextId_ = 1;
    std::vector<ShownAd> shown_;
    std::map<uint64_t, Presentation> handlers_;
    std::vector<ShownDialog> dialogs_;
    std::map<uint64_t, std::function<void(bool)>> dialogHandlers_;
    int dialogsShown_ = 0;
    std::vector<BannerSlot> banners_;
    std::map<std::pair<AdFormat, AdNetwork>, int> shownCounts_;
    std::array<int, kAdNetworkCount> initializations_{};
    // Last, so it is let go first: the hook stops before anything it calls is gone.
    HookHandle frameHook_;
};

}  // namespace engine

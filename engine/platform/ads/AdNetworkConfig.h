#pragma once

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/ads/AdKinds.h"

namespace engine {

// A file of ad settings that cannot be used; the message names the file, the place in
// it and what was expected.
class AdConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How one network answers requests for one format.
struct AdFormatSettings {
    bool fill = true;          // loads succeed
    double latency = 0.2;      // real seconds from a load request to its result
    int errorCode = 0;         // reported by a load that finds no fill
    std::string errorMessage;
    double revenueUsd = 0.0;   // paid per impression
};

// One simulated network: its answers per format and the player's consent answers.
struct AdNetworkSettings {
    std::array<AdFormatSettings, kAdFormatCount> formats;
    std::string networkName;      // the paying network its revenue events name
    double initLatency = 0.1;     // real seconds until initialisation completes
    int offlineErrorCode = 0;     // reported by every load while the device is offline
    std::string offlineMessage;
    // Ad units the network treats as its public test units (their stand-ins say so).
    std::vector<std::string> testAdUnits;
    // How often a created banner view loads again, real seconds (0: never).
    double bannerRefreshSeconds = 0.0;
    // Consent: whether the user must answer a form, whether one exists, an error the
    // consent-information update reports (0: none), how long the form stays up in a
    // headless run, and whether the user has already consented.
    bool consentRequired = false;
    bool consentFormAvailable = true;
    int consentErrorCode = 0;
    double consentFormSeconds = 1.0;
    bool userConsent = true;

    AdFormatSettings& format(AdFormat f) { return formats[static_cast<size_t>(f)]; }
    const AdFormatSettings& format(AdFormat f) const { return formats[static_cast<size_t>(f)]; }
};

// The ad networks' side of the simulation and the simulated player in front of their
// ads: what a run starts with (--ads-config, else these defaults) and what scenario
// commands change.
struct AdNetworkConfig {
    std::array<AdNetworkSettings, kAdNetworkCount> networks;
    // How long a full-screen ad stays before it closes by itself (headless), real seconds.
    double durationSeconds = 1.0;
    // Whether the player watches a rewarded ad to its end (true) or leaves it early.
    bool rewardFinish = true;

    AdNetworkSettings& network(AdNetwork n) { return networks[static_cast<size_t>(n)]; }
    const AdNetworkSettings& network(AdNetwork n) const { return networks[static_cast<size_t>(n)]; }

    // Every format fills; typical latencies, error codes and revenue of both networks.
    static AdNetworkConfig defaults();
    // The defaults changed by a JSON text. Throws AdConfigError naming `fileName` for a
    // text that is not valid JSON or holds an unknown key or a value of the wrong kind.
    // Every key is optional:
    //   { "durationSeconds": 1, "reward": "finish" | "leave",
    //     "admob" | "max": {
    //       "networkName": "…", "initLatency": 0.1, "latency": 0.2 (every format),
    //       "offlineErrorCode": 2, "offlineMessage": "…", "testAdUnits": ["…"],
    //       "bannerRefreshSeconds": 30,
    //       "consent": { "required": false, "formAvailable": true, "errorCode": 0,
    //                    "formSeconds": 1, "userConsent": true },
    //       "formats": { "banner" | "mrec" | "interstitial" | "rewarded" |
    //                    "rewarded_interstitial" | "app_open": { "fill": true,
    //                    "latency": 0.2, "errorCode": 3, "errorMessage": "…",
    //                    "revenueUsd": 0.01 } } } }
    static AdNetworkConfig parse(std::string_view json, const std::string& fileName);
    static AdNetworkConfig load(const std::filesystem::path& file);
};

}  // namespace engine

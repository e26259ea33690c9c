#pragma once

#include <string>

namespace engine {

// What the second network says about an ad in its events.
struct MaxAdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;     // "BANNER", "MREC", "INTER", "REWARDED", "REWARDED_INTER", "APPOPEN"
    std::string networkName;  // the network that paid for the impression
    std::string placement;
    double revenue = 0.0;     // US dollars, for revenue events
};

struct MaxErrorInfo {
    int code = 0;
    std::string message;
};

struct MaxReward {
    std::string label = "reward";
    int amount = 1;
};

// Error codes the second network reports.
namespace maxerror {
inline constexpr int kAdNotReady = -24;
}

}  // namespace engine

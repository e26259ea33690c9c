#pragma once

#include <map>
#include <string>

namespace engine {

// One paid ad impression as the attribution service records it.
struct AdImpressionRecord {
    std::string adNetworkPlatform;  // the network that paid
    std::string mediationPlatform;
    std::string adAppId;
    std::string adUnitId;
    int adType = 0;
    double ecpm = 0.0;
    std::string currency = "USD";
    bool rendered = true;
    std::map<std::string, std::string> customProperties;
};

}  // namespace engine

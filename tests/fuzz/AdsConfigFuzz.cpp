// The simulated ad networks' settings file: refused with a message or read, never a crash.
#include <string>

#include "FuzzInput.h"
#include "engine/platform/ads/AdNetworkConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        engine::AdNetworkConfig::parse(fuzz::text(data, size), "ads-config.json");
    } catch (const engine::AdConfigError&) {
    }
    return 0;
}

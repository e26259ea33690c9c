/*
 * Registers the ad simulation's diagnostics once per process; the lookup finds the current
 * runtime's simulation each time it is called, or null without a runtime.
 */
#include "engine/platform/ads/AdsTypes.h"

#include "engine/core/Registry.h"
#include "engine/core/Runtime.h"
#include "engine/platform/ads/AdSimulation.h"

namespace engine {

void registerAdsTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    Registry::instance().addProcessWide<AdSimulation>("AdSimulation", []() -> AdSimulation* {
        Runtime* rt = Runtime::currentOrNull();
        return rt ? &rt->service<AdSimulation>() : nullptr;
    });
}

}  // namespace engine

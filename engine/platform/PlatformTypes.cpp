/*
 * Enters Device and AnalyticsLog into the registry as process-wide types, each with a lookup
 * function that finds the service of the run current when it is called, or null when no run is.
 */
#include "engine/platform/PlatformTypes.h"

#include "engine/core/Registry.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/platform/Device.h"

namespace engine {

namespace {
template <class T>
T* serviceOfCurrentRun() {
    Runtime* rt = Runtime::currentOrNull();
    return rt ? &rt->service<T>() : nullptr;
}
}  // namespace

void registerPlatformTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    Registry& r = Registry::instance();
    r.addProcessWide<Device>("Device", serviceOfCurrentRun<Device>);
    r.addProcessWide<AnalyticsLog>("AnalyticsLog", serviceOfCurrentRun<AnalyticsLog>);
}

}  // namespace engine

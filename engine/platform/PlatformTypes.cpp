#include "engine/platform/PlatformTypes.h"

#include "engine/core/Registry.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/platform/Device.h"

namespace engine {

void registerPlatformTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    Registry& r = Registry::instance();
    r.addProcessWide<Device>("Device", Runtime::serviceOfCurrentRun<Device>);
    r.addProcessWide<AnalyticsLog>("AnalyticsLog", Runtime::serviceOfCurrentRun<AnalyticsLog>);
}

}  // namespace engine

/*
 * Registers four process-wide types once, each with a Runtime::serviceOfCurrentRun function. The
 * function is passed and not called, so registration itself looks up no service.
 */
#include "engine/platform/PlatformTypes.h"

#include "engine/core/Registry.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/platform/Device.h"
#include "engine/platform/DisplaySettings.h"
#include "engine/input/Input.h"

namespace engine {

void registerPlatformTypes() {
    static bool done = false;
    // Later calls end here, so no type is added to the registry twice by this function.
    if (done) return;
    done = true;
    Registry& r = Registry::instance();
    r.addProcessWide<Device>("Device", Runtime::serviceOfCurrentRun<Device>);
    r.addProcessWide<DisplaySettings>("DisplaySettings", Runtime::serviceOfCurrentRun<DisplaySettings>);
    r.addProcessWide<Input>("Input", Runtime::serviceOfCurrentRun<Input>);
    r.addProcessWide<AnalyticsLog>("AnalyticsLog", Runtime::serviceOfCurrentRun<AnalyticsLog>);
}

}  // namespace engine

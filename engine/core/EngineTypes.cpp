/*
 * Fills the type registry by calling each engine module's registration function in a fixed order,
 * with a static flag that lets only the first call through.
 */
#include "engine/core/EngineTypes.h"

#include "engine/media/MediaTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/platform/PlatformTypes.h"
#include "engine/platform/ads/AdsTypes.h"
#include "engine/scene3d/Scene3dTypes.h"
#include "engine/ui/UiTypes.h"
#include "engine/vehicles/VehicleTypes.h"
#include "engine/world/character/CharacterTypes.h"
#include "engine/world/nav/NavigationTypes.h"

namespace engine {

// One registration function per module, each defined in its own folder.

void registerEngineTypes() {
    static bool done = false;
    if (done) return;
    // Set before the modules register, so a nested call from one of them would return at once.
    done = true;
    registerUiTypes();
    registerNavigationTypes();
    registerPhysicsTypes();
    registerCharacterTypes();
    registerVehicleTypes();
    registerScene3dTypes();
    registerMediaTypes();
    registerPlatformTypes();
    registerAdsTypes();
}

}  // namespace engine

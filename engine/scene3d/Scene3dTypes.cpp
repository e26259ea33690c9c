/*
 * Makes the 3D component types and the render settings known to the registry under their string
 * names, once per process.
 */
#include "engine/scene3d/Scene3dTypes.h"

#include "engine/core/Registry.h"
#include "engine/core/Runtime.h"
#include "engine/scene3d/BlockText.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/LineRenderer.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/RenderEnvironment.h"
#include "engine/scene3d/RenderSettings.h"

namespace engine {

void registerScene3dTypes() {
    static bool done = false;
    if (done) return;
    // Set before the registrations, so a later call returns without adding the types again.
    done = true;
    Registry& r = Registry::instance();
    r.addComponent<MeshRenderer>("MeshRenderer");
    r.addComponent<BlockText>("BlockText");
    r.addComponent<Camera>("Camera");
    r.addComponent<Light>("Light");
    r.addComponent<LineRenderer>("LineRenderer");
    r.addComponent<RenderEnvironment>("RenderEnvironment");
    // The accessor yields the same object that RenderEnvironment overwrites when it is enabled.
    r.addProcessWide<RenderSettings>("RenderSettings", [] { return &RenderSettings::current(); });
}

}  // namespace engine

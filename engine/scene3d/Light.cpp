/*
 * Puts lights into the scene's renderables on enable, takes them out on disable, and picks the sun
 * from that shared list.
 */
#include "engine/scene3d/Light.h"

#include "engine/scene3d/SceneRenderables.h"

namespace engine {

Light* Light::sun() {
    SceneRenderables* r = SceneRenderables::find();
    // No renderables means no sun; callers must handle null here as for an empty list.
    if (!r) return nullptr;
    const std::vector<Light*> lights = r->lights();
    return lights.empty() ? nullptr : lights.front();
}

void Light::onEnable() { SceneRenderables::current().add(this); }

void Light::onDisable() {
    if (SceneRenderables* r = SceneRenderables::find()) r->remove(this);
}

void Light::reflect(TypeBuilder<Light>& b) {
    b.field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("shadows", &Light::shadows)
        .field("shadowStrength", &Light::shadowStrength);
}

}  // namespace engine

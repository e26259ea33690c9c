/*
 * Keeps the scene's shared list of renderables in step with which mesh renderers are enabled, and
 * registers their fields by name for reflection. No drawing happens here.
 */
#include "engine/scene3d/MeshRenderer.h"

#include "engine/scene3d/SceneRenderables.h"

namespace engine {

void MeshRenderer::onEnable() { SceneRenderables::current().add(this); }

void MeshRenderer::onDisable() {
    // Uses find() and its null check, so disabling without a list does nothing.
    if (SceneRenderables* r = SceneRenderables::find()) r->remove(this);
}

void MeshRenderer::reflect(TypeBuilder<MeshRenderer>& b) {
    b.field("primitive", &MeshRenderer::primitive)
        .field("model", &MeshRenderer::model)
        .field("color", &MeshRenderer::color)
        .field("emission", &MeshRenderer::emission)
        .field("pattern", &MeshRenderer::pattern)
        .field("textureScale", &MeshRenderer::textureScale)
        .field("textureOffset", &MeshRenderer::textureOffset)
        .field("castShadows", &MeshRenderer::castShadows)
        .field("centred", &MeshRenderer::centred);
}

}  // namespace engine

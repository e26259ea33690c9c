/*
 * Sets per-layer draw distances once, at start, and does nothing if the object has no camera.
 */
#include "game/character/CameraCulling.h"

#include "engine/core/Layers.h"
#include "engine/scene3d/Camera.h"

namespace game {

void CameraCulling::start() {
    auto* camera = getComponent<engine::Camera>();
    if (!camera) return;
    // 0 stands for "the far plane".
    camera->layerCullDistances.assign(engine::Layers::kCount, 0.0f);
    // The assign above must come first: it sizes the list that these indices write into.
    camera->layerCullDistances[8] = kCullDistance;
    camera->layerCullDistances[12] = kCullDistance;
}

}  // namespace game

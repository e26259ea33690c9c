/*
 * Steps a mesh renderer through a list of texture offsets, on a repeating timer that start() sets
 * up.
 */
#include "game/vehicles/Arrow.h"

#include "engine/core/GameObject.h"
#include "engine/scene3d/MeshRenderer.h"

namespace game {

void Arrow::start() {
    renderer_.reset(gameObject()->getComponent<engine::MeshRenderer>());
    // A speed of zero or less starts no timer.
    if (TextureChangeSpeed > 0.0f) invokeRepeating("ChangeTexture", 0.5f, TextureChangeSpeed);
}

void Arrow::ChangeTexture() {
    if (ArrowTextures.empty()) return;
    // Advances before applying, so with three frames the order is 1, 2, 0, and a single frame
    // stays at 0.
    currentNumber_ = (currentNumber_ + 1) % static_cast<int>(ArrowTextures.size());
    if (engine::MeshRenderer* r = renderer_.get()) r->setTextureOffset(ArrowTextures[currentNumber_]);
}

void Arrow::reflect(engine::TypeBuilder<Arrow>& b) {
    b.field("ArrowTextures", &Arrow::ArrowTextures)
        .field("TextureChangeSpeed", &Arrow::TextureChangeSpeed)
        .readOnly("currentNumber", &Arrow::currentNumber)
        .op("ChangeTexture", &Arrow::ChangeTexture);
}

}  // namespace game

#include "game/vehicles/ParkingSpot.h"

#include "engine/core/GameObject.h"
#include "engine/media/Animator.h"
#include "engine/scene3d/MeshRenderer.h"

namespace game {

void ParkingSpot::start() {
    if (auto* anim = gameObject()->getComponent<engine::Animator>()) anim->speed = speed;
    auto* r = gameObject()->getComponent<engine::MeshRenderer>();
    const size_t i = gameObject()->siblingIndex();
    // A row with more markings than frames leaves the extra ones as they are.
    if (r && i < textures.size()) r->setTextureOffset(textures[i]);
}

void ParkingSpot::reflect(engine::TypeBuilder<ParkingSpot>& b) {
    b.field("textures", &ParkingSpot::textures).field("speed", &ParkingSpot::speed);
}

}  // namespace game

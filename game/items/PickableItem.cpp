/*
 * Builds the hand rotation from the stored Euler angles on every call, so no cached quaternion has
 * to be kept in step when the angles change.
 */
#include "game/items/PickableItem.h"

#include "engine/core/Transform.h"

namespace game {

glm::quat PickableItem::predefinedRotation() const {
    return engine::Transform::fromEuler(predefinedRotationEuler);
}

void PickableItem::reflect(engine::TypeBuilder<PickableItem>& b) {
    b.field("id", &PickableItem::id)
        .field("storeTemplate", &PickableItem::storeTemplate)
        .field("predefinedPosition", &PickableItem::predefinedPosition)
        .field("predefinedRotationEuler", &PickableItem::predefinedRotationEuler)
        .field("Rare", &PickableItem::Rare);
}

}  // namespace game

/*
 * Lists an object with the minimap while it is enabled and supplies its position and heading for
 * drawing. The system is handed a pointer to the component itself, so onDisable has to take it out
 * again.
 */
#include "engine/world/minimap/MinimapItem.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/world/minimap/MinimapSystem.h"

namespace engine {

glm::vec3 MinimapItem::worldPosition() const { return transform().position(); }

// Returns 0 when the icon should not turn. Otherwise the heading comes from rotationSource if it
// is set, else from this object, with 0 along +Z and 90 along +X.
float MinimapItem::worldYaw() const {
    if (!rotateWithObject) return 0.0f;
    const GameObject* source = rotationSource.get();
    const glm::vec3 f = source ? source->transform().forward() : transform().forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

void MinimapItem::onEnable() { MinimapSystem::current().addItem(this); }

void MinimapItem::onDisable() {
    // At quit the minimap may already be gone; then there is nothing to leave.
    if (Runtime* rt = Runtime::currentOrNull()) {
        if (MinimapSystem* map = rt->findService<MinimapSystem>()) map->removeItem(this);
    }
}

void MinimapItem::reflect(TypeBuilder<MinimapItem>& b) {
    b.field("icon", &MinimapItem::icon)
        .field("color", &MinimapItem::color)
        .field("highlighted", &MinimapItem::highlighted)
        .field("rotateWithObject", &MinimapItem::rotateWithObject)
        .field("rotationSource", &MinimapItem::rotationSource);
}

}  // namespace engine

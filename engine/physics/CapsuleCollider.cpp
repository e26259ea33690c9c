/*
 * Holds a capsule's center, radius, height and axis and describes them to the physics world as a
 * ColliderShape. Each accepted change is stored first and then announced through shapeChanged(),
 * which does nothing while the collider is unregistered; shape() copies whatever values are
 * current when it is called.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void CapsuleCollider::setCenter(const glm::vec3& center) {
    center_ = center;
    shapeChanged();
}

void CapsuleCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
    height_ = height;
    shapeChanged();
}

void CapsuleCollider::setDirection(int32_t axis) {
    // The check comes before the store, so an axis such as 3 leaves both the old direction and the
    // built shape alone.
    if (axis < 0 || axis > 2) {
        log::warn("capsule on '{}': direction {} is not an axis (0, 1 or 2); keeping {}",
                  gameObject() ? gameObject()->path() : "?", axis, direction_);
        return;
    }
    direction_ = axis;
    shapeChanged();
}

ColliderShape CapsuleCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center_;
    s.radius = radius_;
    s.height = height_;
    s.direction = direction_;
    return s;
}

void CapsuleCollider::reflect(TypeBuilder<CapsuleCollider>& b) {
    reflectCommon(b);
    b.property("center", &CapsuleCollider::center, &CapsuleCollider::setCenter)
        .property("radius", &CapsuleCollider::radius, &CapsuleCollider::setRadius)
        .property("height", &CapsuleCollider::height, &CapsuleCollider::setHeight)
        .property("direction", &CapsuleCollider::direction, &CapsuleCollider::setDirection);
}

}  // namespace engine

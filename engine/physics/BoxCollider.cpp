/*
 * Stores a box's centre and edge lengths and reports each change through shapeChanged(); shape()
 * packs the current values into a ColliderShape.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::setCenter(const glm::vec3& center) {
    center_ = center;
    shapeChanged();
}

void BoxCollider::setSize(const glm::vec3& size) {
    size_ = size;
    shapeChanged();
}

ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = center_;
    s.size = size_;
    return s;
}

void BoxCollider::reflect(TypeBuilder<BoxCollider>& b) {
    reflectCommon(b);
    // Properties rather than fields, so reflected writes also go through shapeChanged().
    b.property("center", &BoxCollider::center, &BoxCollider::setCenter)
        .property("size", &BoxCollider::size, &BoxCollider::setSize);
}

}  // namespace engine

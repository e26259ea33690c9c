/*
 * Keeps a sphere's centre and radius as given and hands them out unscaled; buildShape applies the
 * scale and the radius's absolute value. Reflection writes through the setters, so those writes
 * reach shapeChanged too.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

void SphereCollider::setCenter(const glm::vec3& center) {
    center_ = center;
    shapeChanged();
}

void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

ColliderShape SphereCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = center_;
    s.radius = radius_;
    return s;
}

void SphereCollider::reflect(TypeBuilder<SphereCollider>& b) {
    reflectCommon(b);
    b.property("center", &SphereCollider::center, &SphereCollider::setCenter)
        .property("radius", &SphereCollider::radius, &SphereCollider::setRadius);
}

}  // namespace engine

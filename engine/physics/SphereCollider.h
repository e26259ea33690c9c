#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere around `center`; under a non-uniform scale the largest axis counts.
class SphereCollider : public Collider {
public:
    const glm::vec3& center() const { return center_; }
    void setCenter(const glm::vec3& center);
    float radius() const { return radius_; }
    void setRadius(float radius);

    ColliderShape shape() const override;
    static void reflect(TypeBuilder<SphereCollider>& b);

private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
};

}  // namespace engine

#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule around `center`: `height` is measured end to end along the `direction`
// axis (0 X, 1 Y, 2 Z); a height below two radii makes a sphere.
class CapsuleCollider : public Collider {
public:
    const glm::vec3& center() const { return center_; }
    void setCenter(const glm::vec3& center);
    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    void setHeight(float height);
    int32_t direction() const { return direction_; }
    void setDirection(int32_t axis);

    ColliderShape shape() const override;
    static void reflect(TypeBuilder<CapsuleCollider>& b);

private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int32_t direction_ = 1;
};

}  // namespace engine

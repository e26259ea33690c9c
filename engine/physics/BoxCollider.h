#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` edges around `center`, in the object's local frame.
class BoxCollider : public Collider {
public:
    const glm::vec3& center() const { return center_; }
    void setCenter(const glm::vec3& center);
    const glm::vec3& size() const { return size_; }
    void setSize(const glm::vec3& size);

    ColliderShape shape() const override;
    static void reflect(TypeBuilder<BoxCollider>& b);

private:
    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
};

}  // namespace engine

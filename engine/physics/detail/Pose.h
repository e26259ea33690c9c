#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/detail/BulletMath.h"

namespace engine::detail {

// Position and rotation without scale: the frame a body or collider is placed in.
struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    bool operator==(const Pose& o) const { return position == o.position && rotation == o.rotation; }
    btTransform toBt() const { return detail::toBt(position, rotation); }
    static Pose fromBt(const btTransform& t) { return {toGlm(t.getOrigin()), toGlm(t.getRotation())}; }
};

}  // namespace engine::detail

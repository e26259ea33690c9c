#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

namespace game {

// Glides its camera to `target` over `duration` seconds of game time, following the
// target while it moves; afterwards the camera stays put until `target` changes. A new
// target set mid-glide starts from wherever the camera is at that moment.
class CameraFollowLerp : public engine::Component {
public:
    engine::ObjRef target;
    engine::ObjRef currentTarget;
    glm::vec3 startPosition{0.0f};
    glm::quat startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float elapsedTime = 0.0f;
    float duration = 3.0f;
    bool isLerping = false;

    void update() override;

    static void reflect(engine::TypeBuilder<CameraFollowLerp>& b);

private:
    glm::vec3 startEuler() const { return engine::Transform::toEuler(startRotation); }
};

}  // namespace game

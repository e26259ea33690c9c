#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/physics/CameraCollision.h"

namespace game {

// The helicopter's chase view: it hangs `distance` behind and `height` above the
// helicopter, swings round behind it as it turns and looks at the point `lookAhead`
// in front of it, so the helicopter sits low in the picture and what it flies towards
// fills the middle. Pulled in before anything solid between it and the helicopter
// (`collision`). Runs after every frame, once the helicopter has moved.
class HeliFollowCamera : public engine::Component {
public:
    engine::ObjRef target;
    float distance = 14.0f;
    float height = 5.0f;
    float lookAhead = 0.0f;
    float damping = 3.0f;
    engine::CameraCollision collision;

    void lateUpdate() override;

    static void reflect(engine::TypeBuilder<HeliFollowCamera>& b);

private:
    bool placed_ = false;
    glm::vec3 rig_{0.0f};  // the trailing place before walls shorten it
};

}  // namespace game

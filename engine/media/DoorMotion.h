#pragma once

#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/media/Animator.h"
#include "engine/media/Ease.h"

namespace engine {

// Opens and closes a door, gate or barrier from a bool parameter of an animator: while
// the flag is set the moving part travels towards its open pose, otherwise back to the
// pose it had when the component woke. A swing sets `openRotation`, a sliding gate
// `openOffset`, a lift barrier both if it likes. Motion runs on game time, so a paused
// game holds a half-open door where it is; reversing mid-way turns back from there.
class DoorMotion : public Component {
public:
    Ref<Animator> animator;  // the same object's animator when not set
    std::string parameter = "Open";
    ObjRef moving;                        // the part that moves; this object when not set
    glm::vec3 openRotation{0.0f, 90.0f, 0.0f};  // local Euler degrees added when open
    glm::vec3 openOffset{0.0f};                 // local offset when open
    float duration = 1.0f;                      // seconds from closed to open
    Ease ease = Ease::InOutQuad;

    // 0 closed … 1 open, before easing.
    float openness() const { return openness_; }
    bool isOpen() const { return openness_ >= 1.0f; }
    bool isClosed() const { return openness_ <= 0.0f; }

    void awake() override;
    void update() override;

    static void reflect(TypeBuilder<DoorMotion>& b);

private:
    GameObject* movingPart() const;
    void apply();

    glm::vec3 closedPosition_{0.0f};
    glm::quat closedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    float openness_ = 0.0f;
    bool warned_ = false;
};

}  // namespace engine

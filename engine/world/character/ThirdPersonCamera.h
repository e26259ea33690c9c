#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/physics/CameraCollision.h"

namespace engine {

// A follow camera orbiting a target: it looks at a pivot `height` above the target's
// origin from `distance` behind, turned by the "Mouse X" and "Mouse Y" axes. When
// something solid stands between pivot and camera, the camera comes in before it
// (`collision`; the target's own body does not count).
// Runs after every frame, once the target has moved.
class ThirdPersonCamera : public Component {
public:
    ObjRef target;
    float distance = 4.0f;
    float height = 1.6f;
    float minDistance = 0.4f;
    float sensitivity = 2.0f;   // degrees per unit of axis value
    float minPitch = -40.0f;    // degrees; positive looks down
    float maxPitch = 70.0f;
    CameraCollision collision;

    // Axis values for the coming frame: "Mouse X" turns, "Mouse Y" tilts. They are
    // movements, used once and then cleared, as a mouse reports them.
    void setAxis(std::string_view name, float value);

    float yaw() const { return yaw_; }
    float pitch() const { return pitch_; }
    void setYaw(float degrees);
    void setPitch(float degrees);
    // The distance used last frame, shorter than `distance` while pulled in.
    float currentDistance() const { return current_; }

    void start() override;
    void lateUpdate() override;

    static void reflect(TypeBuilder<ThirdPersonCamera>& b);

private:
    float yaw_ = 0.0f;
    float pitch_ = 15.0f;
    float mouseX_ = 0.0f;
    float mouseY_ = 0.0f;
    float current_ = 4.0f;
};

}  // namespace engine

#pragma once

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/physics/CameraCollision.h"

namespace game {

// An orbit camera around `targetObject`, turned by the mouse-style axes, zoomed by the
// scroll wheel (and by dragging with the middle button while Left Alt and Left Control
// are held). Pitch stays within yMinLimit..yMaxLimit and the distance within
// minDistance..maxDistance. The orbit is what the player steers; where the camera
// stands is that orbit pulled in before any wall between it and the target
// (`collision`), so turning the view towards a wall never puts the camera behind it.
class CameraRotate : public engine::Component {
public:
    engine::ObjRef targetObject;
    glm::vec3 targetOffset{0.0f};
    float averageDistance = 5.0f;
    float maxDistance = 20.0f;
    float minDistance = 0.6f;
    float xSpeed = 200.0f;
    float ySpeed = 200.0f;
    int32_t yMinLimit = -80;
    int32_t yMaxLimit = 80;
    int32_t zoomSpeed = 40;
    float panSpeed = 0.3f;
    float zoomDampening = 5.0f;
    float rotateOnOff = 1.0f;
    engine::CameraCollision collision;

    void start() override;
    void onEnable() override;
    void lateUpdate() override;

    void Init();
    // Turns the orbit at once to look along `yawDegrees` (0 north, 90 east) at its current
    // pitch and distance: for a character put somewhere new, so the view starts behind it.
    void LookAlong(float yawDegrees);

    float pitch() const { return yDeg; }
    float yaw() const { return xDeg; }
    float distance() const { return currentDistance; }
    float wantedDistance() const { return desiredDistance; }
    // Where the camera actually stands from the target, and how much nearer than the
    // orbit's distance a wall has brought it.
    float shownDistance() const { return collision.distance(); }
    float pulledIn() const { return collision.pulledIn(); }

    // Brings an angle beyond ±360 back by a turn, then keeps it within the limits.
    static float ClampAngle(float angle, float min, float max);

    static void reflect(engine::TypeBuilder<CameraRotate>& b);

private:
    float xDeg = 0.0f;
    float yDeg = 0.0f;
    float currentDistance = 5.0f;
    float desiredDistance = 5.0f;
    glm::quat currentRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat desiredRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 position{0.0f};
    float idleTimer = 0.0f;
    float idleSmooth = 0.0f;
};

}  // namespace game

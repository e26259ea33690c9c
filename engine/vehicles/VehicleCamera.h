#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/physics/CameraCollision.h"

namespace engine {

class VehicleController;

// The chase camera: it stays `distance` behind and `height` above the vehicle it
// follows and swings round behind it as the vehicle turns (`rotationDamping` per
// second; 0 snaps). It follows `target` when set, else the scene manager's active player
// vehicle, and keeps still while there is neither. Runs after every frame, once the
// vehicle has moved.
//
// With `lookAhead` at 0 it is turned `pitch` degrees down. With `lookAhead` set it looks
// at a point that far ahead of the vehicle in its direction of travel, `lookHeight` above
// its origin, so the road ahead shows over the vehicle, and `pitch` tilts it further
// down from there. Either way it stands clear of walls, roofs and the ground between it
// and a pivot `pivotHeight` above the vehicle's origin (`collision`; the vehicle's own
// colliders do not count).
class VehicleCamera : public Component {
public:
    Ref<VehicleController> target;
    float distance = 6.0f;
    float height = 2.0f;
    float pitch = 7.0f;
    float rotationDamping = 3.0f;
    float lookAhead = 0.0f;
    float lookHeight = 0.0f;
    float pivotHeight = 1.0f;
    CameraCollision collision;

    VehicleController* following() const;
    void setDistance(float d) { distance = d; }
    void setHeight(float h) { height = h; }
    void setPitch(float p) { pitch = p; }
    // Puts the camera straight behind its vehicle at once.
    void snap();
    // Where the camera stands from the vehicle it follows: metres behind it along its
    // heading and above its origin (0 while it follows none), and how much nearer than
    // its distance a wall or roof has brought it.
    float behind() const;
    float above() const;
    float pulledIn() const { return collision.pulledIn(); }

    void lateUpdate() override;

    static void reflect(TypeBuilder<VehicleCamera>& b);

private:
    void place(const VehicleController& v, float yaw, float dt);
    glm::vec3 travelDirection(const VehicleController& v, const glm::vec3& heading) const;

    Ref<VehicleController> last_;  // the vehicle followed last frame
    float yaw_ = 0.0f;
};

}  // namespace engine

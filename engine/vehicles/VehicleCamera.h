#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {

class VehicleController;

// The chase camera: it stays `distance` behind and `height` above the vehicle it
// follows, turned `pitch` degrees down, and swings round behind it as the vehicle
// turns (`rotationDamping` per second; 0 snaps). It follows `target` when set, else the
// scene manager's active player vehicle, and keeps still while there is neither.
// Runs after every frame, once the vehicle has moved.
class VehicleCamera : public Component {
public:
    Ref<VehicleController> target;
    float distance = 6.0f;
    float height = 2.0f;
    float pitch = 7.0f;
    float rotationDamping = 3.0f;

    VehicleController* following() const;
    void setDistance(float d) { distance = d; }
    void setHeight(float h) { height = h; }
    void setPitch(float p) { pitch = p; }
    // Puts the camera straight behind its vehicle at once.
    void snap();

    void lateUpdate() override;

    static void reflect(TypeBuilder<VehicleCamera>& b);

private:
    void place(float yaw);

    Ref<VehicleController> last_;  // the vehicle followed last frame
    float yaw_ = 0.0f;
};

}  // namespace engine

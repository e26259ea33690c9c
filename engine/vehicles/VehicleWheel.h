#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/core/TypeDesc.h"

namespace engine {

// A wheel a scene places by hand. `position` is the top of its suspension in the
// vehicle's local frame; `visual` (optional) is the object drawn as the wheel, moved to
// the wheel's pose every frame.
struct VehicleWheel {
    glm::vec3 position{0.0f};
    float radius = 0.35f;
    bool steer = false;
    bool drive = false;
    bool handbrake = false;  // rear wheels, as a rule
    ObjRef visual;

    static void reflect(RecordBuilder<VehicleWheel>& r) {
        r.field("position", &VehicleWheel::position)
            .field("radius", &VehicleWheel::radius)
            .field("steer", &VehicleWheel::steer)
            .field("drive", &VehicleWheel::drive)
            .field("handbrake", &VehicleWheel::handbrake)
            .field("visual", &VehicleWheel::visual);
    }
};

}  // namespace engine

#pragma once

#include <glm/vec3.hpp>

namespace engine::detail {

// One wheel as a WheelRig builds it. Positions are in the body object's local frame,
// unscaled; the suspension hangs straight down from `position`.
struct WheelSetup {
    glm::vec3 position{0.0f};   // top of the suspension travel
    float radius = 0.35f;
    float restLength = 0.3f;    // suspension length with no load
    float maxTravel = 0.25f;    // how far the suspension may compress below rest, m
    // Spring and dampers per kilogram of the body's mass, so one tuning carries over to a
    // heavier body with the same sag.
    float stiffness = 30.0f;
    float compression = 3.3f;
    float relaxation = 5.5f;
    float frictionSlip = 2.5f;   // tyre grip as a share of the wheel's load
    float rollInfluence = 0.1f;  // 0 keeps cornering forces from rolling the body over
    float maxForce = 60000.0f;   // N, the suspension's limit
    bool front = false;
};

}  // namespace engine::detail

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// A hovercraft (the hoverboard): four pads under the Rigidbody of its object cast rays
// down and push it up like springs, holding each pad `hoverHeight` above whatever solid
// is below; pads at different heights level the craft. With at least one pad over the
// ground, the throttle pushes it along its heading up to `maxSpeed`, the steer turns
// it, and sideways sliding dies away with `lateralGrip`.
//
// Inputs hold until changed; while `usePlayerInput` is on they come from the
// "Vertical" and "Horizontal" axes instead. A disabled controller gives no lift.
class HoverController : public Component {
public:
    bool usePlayerInput = true;
    float hoverHeight = 0.6f;         // m from each pad to the ground
    float stiffness = 40.0f;          // 1/s²: acceleration per metre off the height
    float damping = 7.0f;             // 1/s
    glm::vec2 padSpread{0.3f, 0.6f};  // pads at (±x, 0, ±y) in the local frame
    float thrust = 8.0f;              // m/s² at full throttle
    float maxSpeed = 40.0f;           // km/h
    float turnRate = 100.0f;          // degrees per second at full steer
    float lateralGrip = 4.0f;         // 1/s
    std::vector<std::string> passLayers;  // as for four-wheel vehicles

    void setThrottle(float value);  // -1 .. 1
    void setSteer(float value);     // -1 .. 1
    float throttleInput() const { return throttle_; }

    // Horizontal speed, km/h.
    float currentSpeed() const;
    // Pads that found the ground in the last step.
    int groundedPads() const { return grounded_; }
    Rigidbody* body() const { return body_.get(); }

    void awake() override;
    void fixedUpdate() override;

    static void reflect(TypeBuilder<HoverController>& b);

private:
    uint32_t groundMask_ = 0;
    float throttle_ = 0.0f, steer_ = 0.0f;
    int grounded_ = 0;
    Ref<Rigidbody> body_;
};

}  // namespace engine

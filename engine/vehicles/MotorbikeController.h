#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class BoxCollider;
namespace detail {
class WheelRig;
}

// A motorbike on two suspension rays: the rear wheel drives, the front wheel steers,
// and the bike leans into its turns (up to `maxLean` degrees at speed) and holds itself
// up while stopped. It drives the Rigidbody on its object (added when missing, with a
// box when there is no collider), which gets `mass` and `centerOfMass` when the bike
// wakes.
//
// Inputs hold until changed; with `canControl` off they read as zero. A bike is
// parked until the game gives it control; while controlled and `usePlayerInput` is on
// it takes the "Vertical" (throttle forwards, brake backwards) and "Horizontal" axes.
class MotorbikeController : public Component {
public:
    bool canControl = false;
    bool usePlayerInput = true;
    float mass = 230.0f;
    float maxEngineForce = 2600.0f;
    float maxSpeed = 140.0f;         // km/h
    float maxReverseSpeed = 8.0f;    // km/h, pushed backwards
    float maxBrakeForce = 4500.0f;
    float maxSteerAngle = 30.0f;     // degrees at a standstill
    float highSpeedSteerAngle = 5.0f;
    float maxLean = 35.0f;           // degrees
    float leanResponse = 4.0f;
    float airDrag = 0.2f;            // N per (m/s)²
    float wheelBase = 1.45f;
    float wheelRadius = 0.32f;
    float wheelHeight = -0.2f;       // local height of the suspension tops
    glm::vec3 bodySize{0.4f, 0.9f, 2.0f};
    glm::vec3 centerOfMass{0.0f, -0.25f, 0.0f};
    std::vector<std::string> passLayers;  // as for four-wheel vehicles
    ObjRef rider;                    // the figure on the bike, for the game's cameras

    MotorbikeController();
    ~MotorbikeController() override;

    void setThrottle(float value);  // -1 (brake, then back) .. 1
    void setSteer(float value);     // -1 .. 1
    void setCanControl(bool can) { canControl = can; }
    float throttleInput() const { return throttle_; }

    // km/h along the bike's heading, negative backwards, and the same cut to whole km/h
    // towards zero (9.9 reads 9, -9.9 reads -9).
    float speed() const;
    int speedKmh() const;
    // Degrees, positive leaning right.
    float lean() const;
    bool isGrounded() const;
    Rigidbody* body() const { return body_.get(); }

    // Stands the bike up where it is: half a metre higher, keeping only its heading,
    // at rest.
    void resetUpright();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void fixedUpdate() override;

    static void reflect(TypeBuilder<MotorbikeController>& b);

private:
    void attachRig();

    float throttle_ = 0.0f, steer_ = 0.0f;
    float steerAngle_ = 0.0f;
    bool fedByPlayer_ = false;
    Ref<Rigidbody> body_;
    std::unique_ptr<detail::WheelRig> rig_;
};

}  // namespace engine

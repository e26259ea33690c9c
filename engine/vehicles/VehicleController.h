#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/vehicles/VehiclePresets.h"
#include "engine/vehicles/VehicleTuning.h"
#include "engine/vehicles/VehicleWheel.h"

namespace engine {

class BoxCollider;
class Rigidbody;
namespace detail {
class WheelRig;
}

// A four-wheel vehicle on suspension rays: cars, trucks, the tank and quad bikes. It
// drives the Rigidbody on its object (added when missing, with a box from the tuning
// when the object has no collider), gives the body the tuning's mass and centre of
// mass, and lays out four wheels from the tuning unless `wheels` lists them.
//
// Inputs come through the setters and hold until changed. While the vehicle is the
// scene manager's active player vehicle and `usePlayerInput` is on, every physics step
// takes them from the player instead: the "Vertical" and "Horizontal" axes, "Jump" as
// handbrake, and the HUD's vehicle buttons. With `canControl` off every input reads as
// zero. The brake pedal reverses once the vehicle has stopped, and the throttle brakes
// a reversing vehicle before it drives forwards again.
//
// Disabling the component leaves the vehicle standing on its wheels with the brakes
// on; hiding or destroying the object takes the wheels away.
class VehicleController : public Component {
public:
    bool canControl = true;
    bool usePlayerInput = true;
    bool engineRunningAtStart = true;
    // Layer names the wheels go through rather than stand on (people, the player), as
    // well as Ignore Raycast and UI.
    std::vector<std::string> passLayers;
    VehicleTuning tuning;
    std::vector<VehicleWheel> wheels;

    VehicleController();
    ~VehicleController() override;

    // Fills `tuning` with the ready tuning a name has in VehiclePresets and applies it;
    // "Custom" leaves the tuning as it is, and an unknown name is logged and changes
    // nothing.
    const std::string& preset() const { return preset_; }
    void setPreset(const std::string& name);

    // Gives a live vehicle the current `tuning` and `wheels`: mass, centre of mass, its
    // own box, the wheel layout. Scenes need not call it; code that edits the tuning of
    // a running vehicle does.
    void applyTuning();

    void setThrottle(float value);   // 0..1
    void setBrake(float value);      // 0..1
    void setSteer(float value);      // -1 (left) .. 1 (right)
    void setHandbrake(float value);  // 0..1
    void setBoost(float value);      // 0..1
    float throttleInput() const { return throttle_; }
    float brakeInput() const { return brake_; }
    float steerInput() const { return steer_; }
    float handbrakeInput() const { return handbrake_; }
    float boostInput() const { return boost_; }
    void setCanControl(bool can) { canControl = can; }

    // An empty fuel tank refuses to start.
    void startEngine();
    void stopEngine();
    bool engineRunning() const { return engineRunning_; }
    float engineRpm() const { return rpm_; }

    // km/h along the vehicle's forward direction: negative while rolling backwards.
    float speed() const;
    // At least one wheel touches the ground.
    bool isGrounded() const;
    // The reverse gear is in (the brake pedal turned into reverse drive).
    bool isReversing() const { return reversing_; }
    // -1 while the vehicle rolls backwards faster than 1 km/h, else 1.
    int direction() const;
    glm::vec3 forward() const;
    Rigidbody* body() const;

    // Boost gauge, 0..1: empties while boosting, refills otherwise.
    float boostGauge() const { return boostGauge_; }
    void setBoostGauge(float value);
    bool isBoosting() const { return boosting_; }

    // Wheels as built (the listed ones or the four laid out from the tuning).
    size_t wheelCount() const;
    bool wheelGrounded(size_t wheel) const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void fixedUpdate() override;
    void update() override;

    static void reflect(TypeBuilder<VehicleController>& b);

private:
    struct Inputs {
        float throttle, brake, steer, handbrake, boost;
    };
    Inputs gatherInputs() const;
    std::vector<VehicleWheel> layout() const;
    void attachRig();
    void drive(const Inputs& in, float dt);
    void updateRpm(float drive, float dt);
    void park();
    void steerWheels(const Inputs& in, float absKmh, bool pivot, float dt);

    std::string preset_{VehiclePresets::kCustom};
    float throttle_ = 0.0f, brake_ = 0.0f, steer_ = 0.0f, handbrake_ = 0.0f, boost_ = 0.0f;
    bool engineRunning_ = false;
    bool reversing_ = false;
    bool boosting_ = false;
    bool boostSpent_ = false;
    bool fedByPlayer_ = false;  // the last step took the player's input
    float boostGauge_ = 1.0f;
    float rpm_ = 0.0f;
    std::vector<float> steerAngles_;  // degrees, as each wheel stands now
    bool awoken_ = false;
    Ref<Rigidbody> body_;
    Ref<BoxCollider> ownBox_;  // the box made for a vehicle without a collider
    std::vector<VehicleWheel> built_;
    std::unique_ptr<detail::WheelRig> rig_;
};

}  // namespace engine

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicles/FlightFuel.h"

namespace engine {

// A helicopter's flight on the Rigidbody of its object (added when missing). Inputs
// hold until changed: throttle 0..1 is the collective the engine spools towards; pitch
// (forward noses down), roll (right banks right) and yaw (right turns right) are -1..1.
// The engine's power lifts the body along its up axis, `liftAtFullPower` times its
// weight at full power, so it hovers at a power of 1 / liftAtFullPower. The body keeps
// itself level when the stick is centred.
//
// Every physics step a ray down from the object measures the effective height above
// the ground (minus `heightOffset`, the drop from the origin to the skids); the
// helicopter is on the ground at `groundTolerance` or lower. A FlightFuel on the same
// object is burnt in proportion to the engine power; with none left the engine winds
// down.
class HelicopterController : public Component {
public:
    float liftAtFullPower = 1.6f;
    float spoolRate = 0.5f;       // power per second
    float maxTilt = 25.0f;        // degrees of pitch and bank at full stick
    float maxYawRate = 60.0f;     // degrees per second
    float response = 3.0f;        // how briskly the attitude follows the stick, 1/s
    float airDrag = 0.3f;         // horizontal velocity lost per second, as a share
    float verticalDrag = 1.0f;    // the same for climbing and sinking, so hover power holds
    float heightOffset = 0.0f;
    float groundTolerance = 0.3f;
    float maxHeight = 2000.0f;    // the ray's reach; higher reads as this
    int32_t groundLayers = -1;    // set in the constructor: all but Ignore Raycast, UI
    float health = 100.0f;        // kept for the game's repair; no behaviour here

    HelicopterController();

    void setThrottle(float value);
    void setPitch(float value);
    void setRoll(float value);
    void setYaw(float value);
    float throttleInput() const { return throttle_; }

    float enginePower() const { return power_; }
    float effectiveHeight() const { return height_; }
    bool isOnGround() const { return height_ <= groundTolerance; }
    Rigidbody* body() const { return body_.get(); }

    void awake() override;
    void onDisable() override;
    void fixedUpdate() override;

    static void reflect(TypeBuilder<HelicopterController>& b);

private:
    void measureHeight();

    float throttle_ = 0.0f, pitch_ = 0.0f, roll_ = 0.0f, yaw_ = 0.0f;
    float power_ = 0.0f;
    float height_ = 0.0f;
    Ref<Rigidbody> body_;
    Ref<FlightFuel> fuel_;
};

}  // namespace engine

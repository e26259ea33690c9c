/*
 * Turns pedal and steering inputs into drive, brake and steering commands for a wheel rig attached
 * to the vehicle's Rigidbody. Each fixedUpdate refreshes the rig, takes the player's inputs if
 * this is the active vehicle, and runs drive(), which settles reverse and boost, shares the forces
 * among the wheels and calls steerWheels() and updateRpm(). built_, steerAngles_ and the rig's
 * wheels share one index, so applyTuning() rebuilds the first two together before attaching the
 * rig. awake() must have found the body before that works; update() only copies wheel poses to the
 * visuals.
 */
#include "engine/vehicles/VehicleController.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/MathHelpers.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicles/VehicleButton.h"
#include "engine/vehicles/VehicleFuelTank.h"
#include "engine/vehicles/VehicleSceneManager.h"
#include "engine/vehicles/detail/WheelRig.h"

namespace engine {

namespace {
constexpr float kMsToKmh = 3.6f;
}  // namespace

// The mask holds every layer but the four named. It is stored signed and cast back to unsigned
// when the rig is attached.
VehicleController::VehicleController()
    : groundLayers(static_cast<int32_t>(~Layers::mask({"Ignore Raycast", "Human", "UI", "Player"}))),
      rig_(std::make_unique<detail::WheelRig>()) {}

// Defined here, where WheelRig is a complete type, because the owning pointer needs that to delete
// it.
VehicleController::~VehicleController() = default;

// Custom keeps the current tuning, and any other kind overwrites all of it. Before awake() the
// values are only stored, since awake() applies them itself.
void VehicleController::setPreset(VehicleKind kind) {
    preset_ = kind;
    if (kind != VehicleKind::Custom) tuning = VehicleTuning::forKind(kind);
    if (awoken_) applyTuning();
}

std::string VehicleController::presetName() const {
    const auto names = EnumNames<VehicleKind>::names();
    return names[size_t(preset_)];
}

// The position in the names list is cast straight to the enum, so that list must keep the order of
// the enum's values.
void VehicleController::setPresetName(const std::string& name) {
    const auto names = EnumNames<VehicleKind>::names();
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            setPreset(VehicleKind(i));
            return;
        }
    }
    log::warn("vehicle preset '{}' is unknown; the tuning is left as it is", name);
}

void VehicleController::setThrottle(float value) { throttle_ = clamp01(value); }
void VehicleController::setBrake(float value) { brake_ = clamp01(value); }
void VehicleController::setSteer(float value) { steer_ = clampSigned(value); }
void VehicleController::setHandbrake(float value) { handbrake_ = clamp01(value); }
void VehicleController::setBoost(float value) { boost_ = clamp01(value); }
void VehicleController::setBoostGauge(float value) { boostGauge_ = clamp01(value); }

void VehicleController::startEngine() {
    // An empty tank keeps the engine off, while a vehicle with no tank component needs no fuel to
    // start.
    if (const auto* tank = getComponent<VehicleFuelTank>(); tank && tank->amount() <= 0.0f) return;
    // Starting an engine that already runs leaves its revs alone.
    if (!engineRunning_) rpm_ = tuning.idleRpm;
    engineRunning_ = true;
}

void VehicleController::stopEngine() {
    engineRunning_ = false;
    rpm_ = 0.0f;
}

Rigidbody* VehicleController::body() const { return body_.get(); }

glm::vec3 VehicleController::forward() const { return transform().forward(); }

// Only the part of the velocity along the heading counts: 10 m/s forwards reads 36, and a pure
// sideways slide reads 0. Without a body it is 0.
float VehicleController::speed() const {
    const Rigidbody* rb = body_.get();
    if (!rb) return 0.0f;
    return glm::dot(rb->velocity(), forward()) * kMsToKmh;
}

// Standing still, or creeping back at less than 1 km/h, counts as forwards.
int VehicleController::direction() const { return speed() < -1.0f ? -1 : 1; }

size_t VehicleController::wheelCount() const { return built_.size(); }

bool VehicleController::wheelGrounded(size_t wheel) const { return rig_->inContact(wheel); }

bool VehicleController::isGrounded() const {
    for (size_t i = 0; i < rig_->wheelCount(); ++i) {
        if (rig_->inContact(i)) return true;
    }
    return false;
}

// Wheels set on the component win over the tuning. Otherwise four are made, the +z pair first: a
// track of 1.6 and a wheelbase of 2.4 put them at x ±0.8 and z ±1.2. Skid steering makes all four
// steer and drive, but the handbrake stays on the rear pair.
std::vector<VehicleWheel> VehicleController::layout() const {
    if (!wheels.empty()) return wheels;
    const VehicleTuning& t = tuning;
    const float hx = t.trackWidth * 0.5f, hz = t.wheelBase * 0.5f, y = t.wheelHeight;
    std::vector<VehicleWheel> out(4);
    const glm::vec3 at[4] = {{-hx, y, hz}, {hx, y, hz}, {-hx, y, -hz}, {hx, y, -hz}};
    for (size_t i = 0; i < 4; ++i) {
        const bool front = i < 2;
        out[i].position = at[i];
        out[i].radius = t.wheelRadius;
        out[i].steer = front || t.skidSteer;
        out[i].drive = t.allWheelDrive || t.skidSteer || !front;
        out[i].handbrake = !front;
    }
    return out;
}

void VehicleController::awake() {
    GameObject* o = gameObject();
    Rigidbody* rb = o->getComponent<Rigidbody>();
    if (!rb) rb = o->addComponent<Rigidbody>();
    body_ = rb;
    // ownBox_ is set only when the vehicle had no collider, so applyTuning() never resizes a
    // collider that was already there.
    if (!o->getComponentInChildren<Collider>(true)) ownBox_ = o->addComponent<BoxCollider>();
    awoken_ = true;
    // Must follow the body and box lookups, which it writes to.
    applyTuning();
    if (engineRunningAtStart) startEngine();
}

void VehicleController::applyTuning() {
    if (Rigidbody* rb = body_.get()) {
        rb->setMass(tuning.mass);
        rb->setCenterOfMass(tuning.centerOfMass);
    }
    if (BoxCollider* box = ownBox_.get()) box->setSize(tuning.bodySize);
    built_ = layout();
    // Starting again from zero keeps one angle per wheel when the wheel count changes; the wheels
    // then swing back to their targets.
    steerAngles_.assign(built_.size(), 0.0f);
    if (isActiveAndEnabled()) attachRig();
}

void VehicleController::onEnable() { attachRig(); }

void VehicleController::onDisable() {
    // If only this component is switched off, the rig stays attached with its brakes on and holds
    // the vehicle. If the whole object goes inactive, the rig is detached.
    if (gameObject()->activeInHierarchy()) {
        park();
    } else {
        rig_->detach();
    }
}

void VehicleController::onDestroy() { rig_->detach(); }

void VehicleController::attachRig() {
    Rigidbody* rb = body_.get();
    if (!rb) {
        rig_->detach();
        return;
    }
    std::vector<detail::WheelSetup> setups;
    setups.reserve(built_.size());
    const VehicleTuning& t = tuning;
    // Each suspension may carry three times its share of the weight before it gives way.
    const float maxForce = t.mass * 9.81f * 3.0f;
    for (const VehicleWheel& w : built_) {
        detail::WheelSetup s;
        s.position = w.position;
        s.radius = w.radius;
        s.restLength = t.suspensionRestLength;
        s.maxTravel = t.suspensionTravel;
        s.stiffness = t.suspensionStiffness;
        s.compression = t.suspensionCompression;
        s.relaxation = t.suspensionRelaxation;
        s.frictionSlip = t.tyreGrip;
        s.rollInfluence = t.rollInfluence;
        s.maxForce = maxForce;
        // This follows steering, not position, so in the default layout a skid-steered vehicle has
        // it set on all four wheels.
        s.front = w.steer;
        setups.push_back(s);
    }
    rig_->attach(*rb, setups, static_cast<uint32_t>(groundLayers));
}

// Full braking is shared over the wheels, a quarter each on four. A running engine falls to idle,
// as no further updateRpm() call comes while the component is disabled.
void VehicleController::park() {
    for (size_t i = 0; i < rig_->wheelCount(); ++i) {
        rig_->setDrive(i, 0.0f);
        rig_->setBrake(i, tuning.maxBrakeForce / float(std::max<size_t>(1, built_.size())));
    }
    rpm_ = engineRunning_ ? tuning.idleRpm : 0.0f;
}

// Without control the stored inputs are hidden, not cleared, so values set by game code count
// again once control returns.
VehicleController::Inputs VehicleController::gatherInputs() const {
    if (!canControl) return {0, 0, 0, 0, 0};
    return {throttle_, brake_, steer_, handbrake_, boost_};
}

void VehicleController::fixedUpdate() {
    attachRig();
    if (!rig_->attached()) return;
    VehicleSceneManager& manager = VehicleSceneManager::current();
    const bool player = usePlayerInput && canControl && manager.activePlayerVehicle() == this;
    // Only the change from player to no player clears the inputs; a vehicle driven by game code
    // through the setters keeps its values from step to step.
    if (!player && fedByPlayer_) {
        // The player got out: what they held must not keep driving the vehicle.
        throttle_ = brake_ = steer_ = handbrake_ = boost_ = 0.0f;
    }
    fedByPlayer_ = player;
    if (player) {
        using Role = VehicleButton::Role;
        const Input& input = Input::current();
        const float vertical = input.getAxis("Vertical");
        const float horizontal = input.getAxis("Horizontal");
        // The stronger of axis and button wins rather than their sum. One axis feeds both pedals,
        // its positive half the throttle and its negative half the brake.
        setThrottle(std::max(std::max(vertical, 0.0f), manager.buttonInput(Role::Throttle)));
        setBrake(std::max(std::max(-vertical, 0.0f), manager.buttonInput(Role::Brake)));
        // Opposite directions cancel here, and setSteer() cuts a sum beyond ±1.
        setSteer(horizontal + manager.buttonInput(Role::SteerRight) - manager.buttonInput(Role::SteerLeft));
        setHandbrake(std::max(input.getButton("Jump") ? 1.0f : 0.0f, manager.buttonInput(Role::Handbrake)));
        setBoost(manager.buttonInput(Role::Boost));
    }
    drive(gatherInputs(), Time::deltaTime());
}

// The caller must have checked that the rig is attached, since body_ is used without a null check.
void VehicleController::drive(const Inputs& in, float dt) {
    Rigidbody& rb = *body_.get();
    const VehicleTuning& t = tuning;
    const float v = speed();
    const float absV = std::abs(v);

    // Automatic reverse: the brake pedal becomes reverse drive once stopped, the
    // throttle brakes a reversing vehicle until it stops.
    if (!reversing_) {
        // At 30 km/h a held brake pedal only brakes; once the speed drops under 1 km/h the same
        // pedal starts to drive backwards.
        if (in.brake > 0.1f && in.throttle < 0.1f && v < 1.0f) reversing_ = true;
    } else if (in.throttle > 0.1f && v > -1.0f) {
        reversing_ = false;
    }
    float driveCmd = reversing_ ? -in.brake : in.throttle;
    const float brakeCmd = reversing_ ? in.throttle : in.brake;

    // An emptied gauge gives no boost until the boost is let go, or it would flicker on
    // and off with every drop of refill.
    if (in.boost < 0.1f) boostSpent_ = false;
    // Decided before this step's drain, so the step that empties the gauge still boosts and the
    // next one does not.
    boosting_ = engineRunning_ && !reversing_ && in.boost >= 0.1f && boostGauge_ > 0.0f && !boostSpent_;
    if (boosting_) {
        // Boost works as a throttle of its own, so it drives the vehicle even with the pedal up.
        driveCmd = std::max(driveCmd, in.boost);
        boostGauge_ = std::max(0.0f, boostGauge_ - t.boostDrainRate * dt);
        boostSpent_ = boostGauge_ <= 0.0f;
    } else {
        boostGauge_ = std::min(1.0f, boostGauge_ + t.boostRefillRate * dt);
    }
    if (!engineRunning_) driveCmd = 0.0f;
    updateRpm(driveCmd, dt);

    // The drive fades out over the last few km/h, so the vehicle settles at its top
    // speed instead of overshooting it.
    const float top = reversing_ ? t.maxReverseSpeed : t.maxSpeed + (boosting_ ? t.boostSpeedBonus : 0.0f);
    // Speed in the direction of the drive, positive in reverse too, so one fade serves both ways.
    const float along = reversing_ ? -v : v;
    // With a top speed of 100 the fade spans 7 km/h: full force up to 93, half at 96.5 and none
    // from 100 on.
    const float fade = std::clamp((top - along) / (0.06f * top + 1.0f), 0.0f, 1.0f);
    const float force = (t.maxEngineForce * std::abs(driveCmd) + (boosting_ ? t.boostForce : 0.0f)) * fade;
    const float sign = driveCmd < 0.0f ? -1.0f : 1.0f;

    size_t driven = 0, handbraked = 0;
    for (const VehicleWheel& w : built_) {
        driven += w.drive ? 1 : 0;
        handbraked += w.handbrake ? 1 : 0;
    }
    const float n = float(std::max<size_t>(1, built_.size()));
    const bool braking = brakeCmd > 0.01f;
    const bool coasting = std::abs(driveCmd) < 0.01f && !braking;
    // Only a skid-steered vehicle that is nearly still, with its pedals up and the steering held,
    // turns on the spot.
    const bool pivot = t.skidSteer && engineRunning_ && std::abs(driveCmd) < 0.1f && !braking &&
                       std::abs(in.steer) > 0.05f && absV < 3.0f;
    // On the spot the push eases off as the body nears its turn rate.
    float turnPush = 0.0f;
    if (pivot) {
        const float yawRate = glm::degrees(glm::dot(rb.angularVelocity(), transform().up()));
        const float rate = std::max(1.0f, t.skidTurnRate);
        // With a rate of 60 degrees per second and full steer, the push is full up to 45, half at
        // 52.5 and zero at 60. Beyond that it turns negative and slows the spin.
        turnPush = std::clamp((in.steer * rate - yawRate) / (0.25f * rate), -1.0f, 1.0f);
    }
    for (size_t i = 0; i < built_.size(); ++i) {
        const VehicleWheel& w = built_[i];
        // The force is split among the driven wheels only, so fewer driven wheels push harder
        // each. Braking cuts the drive altogether.
        float wheelDrive = (w.drive && !braking && driven > 0) ? sign * force / float(driven) : 0.0f;
        float wheelBrake = braking ? brakeCmd * t.maxBrakeForce / n : 0.0f;
        if (coasting && !pivot) wheelBrake = t.engineBraking / n;
        if (w.handbrake && in.handbrake > 0.01f && handbraked > 0) {
            // Adds to the foot brake, shared among the handbrake wheels alone. Those wheels lose
            // their drive, while other driven wheels keep pushing.
            wheelBrake += in.handbrake * t.handbrakeForce / float(handbraked);
            wheelDrive = 0.0f;
        }
        if (pivot) {
            // Turning on the spot: each wheel stands along its circle round the centre
            // (steerWheels) and pushes the way that turns the body.
            const glm::vec3& p = w.position;
            const float heading = std::atan2(p.z, -p.x);
            // A wheel at x -0.8, z 1.2 has a heading of 56 degrees and pushes forwards. Its
            // partner at x 0.8 has 124, which steerWheels() folds to -56, so it must push
            // backwards. This test and that fold have to agree, or wheels would work against each
            // other.
            const float flip = std::abs(heading) > 1.5708f ? -1.0f : 1.0f;
            wheelDrive = flip * turnPush * t.maxEngineForce / n;
            wheelBrake = 0.0f;
        }
        rig_->setDrive(i, wheelDrive);
        rig_->setBrake(i, wheelBrake);
    }
    steerWheels(in, absV, pivot, dt);

    const glm::vec3 vel = rb.velocity();
    const float s = glm::length(vel);
    // Velocity times its own length grows with the square of speed and points against the motion:
    // at 20 m/s a drag of 0.5 gives 200 N.
    if (s > 0.01f && t.airDrag > 0.0f) rb.addForce(-vel * s * t.airDrag);
}

void VehicleController::steerWheels(const Inputs& in, float absKmh, bool pivot, float dt) {
    const VehicleTuning& t = tuning;
    const float share = std::clamp(absKmh / std::max(1.0f, t.maxSpeed), 0.0f, 1.0f);
    // The limit slides from the standstill angle to the high-speed one: with 35 and 5 degrees,
    // half the top speed allows 20.
    const float limit = t.maxSteerAngle + (t.highSpeedSteerAngle - t.maxSteerAngle) * share;
    for (size_t i = 0; i < built_.size(); ++i) {
        const VehicleWheel& w = built_[i];
        float target = 0.0f;
        if (pivot) {
            float heading = glm::degrees(std::atan2(w.position.z, -w.position.x));
            // A wheel rolls either way along its line, so a heading past 90 degrees is folded to
            // the opposite one, which keeps the swing within a quarter turn. drive() reverses the
            // push to match.
            if (heading > 90.0f) heading -= 180.0f;
            if (heading < -90.0f) heading += 180.0f;
            target = heading;
        } else if (w.steer) {
            // Skid-steered vehicles turn their rear wheels against the front ones, which
            // tightens the circle the way tracks would.
            const float side = (t.skidSteer && w.position.z < 0.0f) ? -1.0f : 1.0f;
            // The skid-steer angle does not narrow with speed; the limit above applies only to
            // ordinary steering.
            target = side * in.steer * (t.skidSteer ? t.skidTurnRate * 0.5f : limit);
        }
        // Wheels swing faster for a turn on the spot: 56 degrees take about a third of a second.
        const float rate = pivot ? 180.0f : t.steerSpeed;
        steerAngles_[i] = approach(steerAngles_[i], target, rate * dt);
        rig_->setSteer(i, glm::radians(steerAngles_[i]));
    }
}

// The revs follow from speed and pedal and feed no force back into drive(). With 5 gears, a top
// speed of 200, idle 800 and maximum 6000, full pedal at 100 km/h is halfway through the third
// gear: gearRevs is 0.7, the mix 0.775 and the target 4830.
void VehicleController::updateRpm(float driveCmd, float dt) {
    const VehicleTuning& t = tuning;
    if (!engineRunning_) {
        rpm_ = 0.0f;
        return;
    }
    // A simple gearbox: each gear covers an equal share of the speed range and the revs
    // climb through it; the load on the pedal adds to them.
    const int gears = std::max(1, t.gears);
    const float pos = std::clamp(std::abs(speed()) / std::max(1.0f, t.maxSpeed), 0.0f, 1.0f) * float(gears);
    // At top speed pos equals the gear count; the cap keeps the last gear, at its full revs.
    const int gear = std::min(int(pos), gears - 1);
    const float inGear = pos - float(gear);
    // First gear climbs from nothing, while later ones start at 0.4, which gives the drop in revs
    // at each shift.
    const float gearRevs = gear == 0 ? inGear : 0.4f + 0.6f * inGear;
    const float target =
        t.idleRpm + (t.maxRpm - t.idleRpm) * std::clamp(0.25f * std::abs(driveCmd) + 0.75f * gearRevs, 0.0f, 1.0f);
    // Revs below idle are lifted to idle first, and the whole range takes half a second to sweep.
    rpm_ = approach(rpm_ < t.idleRpm ? t.idleRpm : rpm_, target, (t.maxRpm - t.idleRpm) * 2.0f * dt);
}

void VehicleController::update() {
    // Both counts are checked because the rig may hold fewer wheels than built_. A wheel without a
    // visual still takes part in the physics.
    for (size_t i = 0; i < built_.size() && i < rig_->wheelCount(); ++i) {
        GameObject* visual = built_[i].visual.get();
        if (!visual) continue;
        visual->transform().setPositionAndRotation(rig_->wheelPosition(i), rig_->wheelRotation(i));
    }
}

// Writing preset replaces the whole tuning unless it is Custom, so tuning values meant to stand
// must be written after it. Changes to mass, body size or wheel layout wait for ApplyTuning, while
// drive() reads forces and speeds directly.
void VehicleController::reflect(TypeBuilder<VehicleController>& b) {
    b.property("preset", &VehicleController::presetName, &VehicleController::setPresetName)
        .field("tuning", &VehicleController::tuning)
        .field("wheels", &VehicleController::wheels)
        .field("canControl", &VehicleController::canControl)
        .field("usePlayerInput", &VehicleController::usePlayerInput)
        .field("engineRunningAtStart", &VehicleController::engineRunningAtStart)
        .field("groundLayers", &VehicleController::groundLayers)
        .readOnly("speed", &VehicleController::speed)
        .readOnly("engineRunning", &VehicleController::engineRunning)
        .readOnly("engineRpm", &VehicleController::engineRpm)
        .readOnly("isGrounded", &VehicleController::isGrounded)
        .readOnly("isReversing", &VehicleController::isReversing)
        .readOnly("direction", &VehicleController::direction)
        .readOnly("boostGauge", &VehicleController::boostGauge)
        .op("ApplyTuning", &VehicleController::applyTuning)
        .op("StartEngine", &VehicleController::startEngine)
        .op("StopEngine", &VehicleController::stopEngine)
        .op("SetCanControl", &VehicleController::setCanControl);
}

}  // namespace engine

/*
 * Drives a rigidbody car along road lanes by writing its velocity and spin at each fixed step. A
 * lane is assigned either by a caller or, at start, from the road network. Each step then takes a
 * steering point on the lane ahead and a forward sphere cast, turns them into a target speed and a
 * yaw rate, and writes both to the body. While driving, the body's tilt is locked and its
 * colliders have no friction; the saved values return when the car is wrecked or disabled. Without
 * a lane the target speed is zero, so the car brakes to rest.
 */
#include "engine/world/traffic/TrafficCar.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/MathHelpers.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

namespace {
// Multiplies km/h into m/s: 36 km/h becomes 10 m/s.
constexpr float kToMs = 1.0f / 3.6f;
glm::vec3 flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }
}  // namespace

TrafficCar::TrafficCar()
    : obstacleLayers(static_cast<int32_t>(
          Layers::mask({"Default", "TrafficVehicle", "PlayerVehicle", "Human", "Player", "BigBuildings"}))) {}

// Fills in only what the object lacks, and a body that already exists keeps its mass. The fallback
// box is 1.4 high and centred at 0.7, so its underside lies at the object's origin.
void TrafficCar::awake() {
    GameObject* o = gameObject();
    Rigidbody* rb = o->getComponent<Rigidbody>();
    if (!rb) {
        rb = o->addComponent<Rigidbody>();
        rb->setMass(1200.0f);
    }
    body_ = rb;
    if (!o->getComponentInChildren<Collider>(true)) {
        auto* box = o->addComponent<BoxCollider>();
        box->setSize({1.8f, 1.4f, 4.3f});
        box->setCenter({0.0f, 0.7f, 0.0f});
    }
}

void TrafficCar::start() {
    // Lanes handed over through follow() before this runs take precedence over the network.
    if (lanes_ || !roadNetwork) return;
    auto lanes = std::make_shared<const TrafficLanes>(roadNetwork->graph());
    const int lane = lanes->nearest(transform().position());
    if (lane >= 0) follow(std::move(lanes), lane);
}

// An index outside the lane list becomes -1, which fixedUpdate() treats as having no road. The
// following lane is drawn now because steerPoint() may need to look into it before the car gets
// there.
void TrafficCar::follow(std::shared_ptr<const TrafficLanes> lanes, int lane) {
    lanes_ = std::move(lanes);
    lane_ = (lanes_ && lane >= 0 && size_t(lane) < lanes_->lanes().size()) ? lane : -1;
    nextLane_ = lane_ >= 0 ? lanes_->next(size_t(lane_), Runtime::current().random()) : -1;
    waited_ = edging_ = 0.0f;
}

void TrafficCar::showWrecked() {
    if (GameObject* o = intactBody.get()) o->setActive(false);
    if (GameObject* o = wreckedBody.get()) o->setActive(true);
}

void TrafficCar::showIntact() {
    if (GameObject* o = wreckedBody.get()) o->setActive(false);
    if (GameObject* o = intactBody.get()) o->setActive(true);
}

// The wreck's active flag is the only record of this state, so a car with no wreckedBody never
// counts as wrecked.
bool TrafficCar::isWrecked() const {
    const GameObject* w = wreckedBody.get();
    return w && w->activeSelf();
}

// Signed and in km/h: negative while rolling backwards.
float TrafficCar::speed() const {
    const Rigidbody* rb = body_.get();
    return rb ? glm::dot(rb->velocity(), transform().forward()) * 3.6f : 0.0f;
}

void TrafficCar::onEnable() {
    Rigidbody* rb = body_.get();
    // The driving_ check keeps a second call from saving the locked constraints and zero friction
    // as if they were the originals.
    if (!rb || driving_) return;
    driving_ = true;
    savedConstraints_ = rb->constraints();
    rb->setConstraints(savedConstraints_ | RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
    savedFriction_.clear();
    for (Collider* c : gameObject()->getComponents<Collider>()) {
        if (c->isTrigger()) continue;
        savedFriction_.emplace_back(c, c->friction());
        // The speed is written directly each step, and contact friction would work against it.
        c->setFriction(0.0f);
    }
}

void TrafficCar::letGo() {
    if (!driving_) return;
    driving_ = false;
    if (Rigidbody* rb = body_.get()) rb->setConstraints(savedConstraints_);
    for (auto& [c, f] : savedFriction_) {
        // Colliders that have gone since driving began are skipped.
        if (Collider* col = c.get()) col->setFriction(f);
    }
    savedFriction_.clear();
}

void TrafficCar::onDisable() { letGo(); }

// Needs a valid lane_, which fixedUpdate() checks first. It also moves the car on to its next
// lane, half a metre before the current one ends, so calling it has a side effect.
glm::vec3 TrafficCar::steerPoint() {
    const TrafficLanes& lanes = *lanes_;
    const TrafficLanes::Lane* l = &lanes.lane(size_t(lane_));
    const glm::vec3 p = transform().position();
    float along = glm::dot(p - l->start, l->direction);
    // Past the end of the lane: on to the next one.
    if (along >= l->length - 0.5f && nextLane_ >= 0) {
        lane_ = nextLane_;
        nextLane_ = lanes.next(size_t(lane_), Runtime::current().random());
        l = &lanes.lane(size_t(lane_));
        along = glm::dot(p - l->start, l->direction);
    }
    // A car still behind the start of its lane is treated as being at the start.
    const float ahead = std::max(0.0f, along) + lookAhead;
    if (ahead <= l->length || nextLane_ < 0) return lanes.pointOn(size_t(lane_), ahead);
    // The overshoot carries into the next lane: 46 m along a 50 m lane with a lookAhead of 8, the
    // aim is 4 m into the next one.
    return lanes.pointOn(size_t(nextLane_), ahead - l->length);
}

// Returns the distance to the nearest obstacle, or -1 when the way is clear. It also advances the
// waiting and edging timers by dt, so it belongs in the step exactly once.
float TrafficCar::sense(float dt) {
    const Rigidbody* rb = body_.get();
    const glm::vec3 fwd = glm::normalize(flat(transform().forward()));
    // Pulled back by the radius so that the front of the sphere, not its centre, starts at
    // frontOffset.
    const glm::vec3 from = transform().position() + glm::vec3(0.0f, sensorHeight, 0.0f) + fwd * (frontOffset - sensorRadius);
    uint32_t mask = static_cast<uint32_t>(obstacleLayers);
    const int traffic = Layers::nameToLayer("TrafficVehicle");
    // While edging, the car stops seeing other traffic but still senses the remaining layers. The
    // check on the index avoids a shift by a negative number.
    if (edging_ > 0.0f && traffic >= 0) mask &= ~(1u << traffic);
    edging_ = std::max(0.0f, edging_ - dt);
    const auto hit = Runtime::current().service<PhysicsWorld>().sphereCast(from, sensorRadius, fwd, sensorRange, mask,
                                                                           QueryTriggers::Ignore, rb);
    if (!hit) {
        waited_ = 0.0f;
        return -1.0f;
    }
    const GameObject* other = hit->rigidbody ? hit->rigidbody->gameObject() : hit->collider->gameObject();
    // Only a car across its path or coming the other way can be waiting on it in turn;
    // one ahead in the same direction is a queue, and edging on would ram it.
    const bool across = other && glm::dot(flat(other->transform().forward()), fwd) < 0.7f;
    // The heading dot is 1 for the same direction, 0 for crossing and -1 for oncoming, so 0.7
    // draws the line at about 45 degrees. The speed limit here is 1 km/h, not 1 m/s.
    const bool waitingOnTraffic = other && other->layer() == traffic && across && std::abs(speed()) < 1.0f;
    waited_ = waitingOnTraffic ? waited_ + dt : 0.0f;
    // Two cars blocking each other would otherwise wait forever. After `patience` seconds this one
    // ignores traffic for 1.5 seconds, and if it is still blocked afterwards the wait starts again
    // from zero.
    if (waited_ > patience) {
        waited_ = 0.0f;
        edging_ = 1.5f;
    }
    return hit->distance;
}

void TrafficCar::fixedUpdate() {
    Rigidbody* rb = body_.get();
    if (!rb || rb->isKinematic()) return;
    const bool wrecked = isWrecked();
    if (wrecked) {
        // Gives friction and tilt back, so the wreck can tumble and slide under physics alone.
        letGo();
        return;
    }
    // Covers a car shown intact again: the component stayed enabled all along, so driving has to
    // be taken up here.
    if (!driving_) onEnable();
    const float dt = Time::deltaTime();
    const glm::vec3 v = rb->velocity();
    const glm::vec3 fwd = glm::normalize(flat(transform().forward()));
    const float along = glm::dot(v, fwd);

    float target = 0.0f;
    float turn = 0.0f;  // degrees to the steer point, positive to the right
    if (lanes_ && lane_ >= 0) {
        const glm::vec3 aim = flat(steerPoint() - transform().position());
        if (glm::length(aim) > 1e-3f) {
            const glm::vec3 want = glm::normalize(aim);
            // The cross product gives the sign and the dot product tells ahead from behind, so the
            // angle covers the full -180 to 180 degrees.
            turn = glm::degrees(std::atan2(glm::cross(fwd, want).y, glm::dot(fwd, want)));
        }
        // Slower into bends: at a right angle to the lane ahead, a third of cruise.
        target = cruiseSpeed * kToMs * (1.0f - 0.66f * std::min(1.0f, std::abs(turn) / 90.0f));
    }
    obstacle_ = sense(dt);
    if (obstacle_ >= 0.0f) {
        // The speed from which braking stops it `safeDistance` short of the obstacle.
        const float room = std::max(0.0f, obstacle_ - safeDistance);
        // With braking at 8 m/s² and 4 m of room, the cap is 8 m/s.
        target = std::min(target, std::sqrt(2.0f * braking * room));
        if (room <= 0.0f) target = 0.0f;
    }
    const float rate = (target > along ? acceleration : braking) * dt;
    const float newAlong = approach(along, target, rate);
    glm::vec3 sideways = flat(v) - fwd * along;
    // Sideways slip fades instead of vanishing: grip 5 at a 0.02 s step keeps 90% of it. The floor
    // at zero stops a large grip from reversing the slide.
    sideways *= std::max(0.0f, 1.0f - grip * dt);
    // The vertical speed passes through unchanged, so gravity still acts.
    rb->setVelocity(fwd * newAlong + sideways + glm::vec3(0.0f, v.y, 0.0f));

    // A car turns only as it rolls.
    const float rolling = std::clamp(std::abs(newAlong) / 3.0f, 0.0f, 1.0f);
    // Asks for 3 degrees per second for each degree of error, within maxTurnRate, scaled up to
    // full at 3 m/s. An error of 10 degrees at 1.5 m/s gives 15 degrees per second.
    const float yawRate = std::clamp(turn * 3.0f, -maxTurnRate, maxTurnRate) * rolling;
    // Writes all three axes, so spin picked up from a knock is replaced at the next step.
    rb->setAngularVelocity({0.0f, glm::radians(yawRate), 0.0f});
}

void TrafficCar::reflect(TypeBuilder<TrafficCar>& b) {
    b.field("roadNetwork", &TrafficCar::roadNetwork)
        .field("cruiseSpeed", &TrafficCar::cruiseSpeed)
        .field("acceleration", &TrafficCar::acceleration)
        .field("braking", &TrafficCar::braking)
        .field("grip", &TrafficCar::grip)
        .field("maxTurnRate", &TrafficCar::maxTurnRate)
        .field("lookAhead", &TrafficCar::lookAhead)
        .field("safeDistance", &TrafficCar::safeDistance)
        .field("sensorRange", &TrafficCar::sensorRange)
        .field("sensorRadius", &TrafficCar::sensorRadius)
        .field("sensorHeight", &TrafficCar::sensorHeight)
        .field("frontOffset", &TrafficCar::frontOffset)
        .field("obstacleLayers", &TrafficCar::obstacleLayers)
        .field("patience", &TrafficCar::patience)
        .field("intactBody", &TrafficCar::intactBody)
        .field("wreckedBody", &TrafficCar::wreckedBody)
        .readOnly("speed", &TrafficCar::speed)
        .op("ShowWrecked", &TrafficCar::showWrecked)
        .op("ShowIntact", &TrafficCar::showIntact);
}

}  // namespace engine

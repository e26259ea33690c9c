#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/world/nav/RoadNetwork.h"
#include "engine/world/traffic/TrafficLanes.h"

namespace engine {

class Collider;

// The car controller of a traffic car: it drives its dynamic body along the lanes of
// the town, turning onto a random onward lane at each intersection, and slows for and
// stops behind whatever solid is ahead in its path (a sphere swept forwards): cars,
// the player, people, walls. Anything may push it; it recovers at its own
// acceleration, and sideways sliding dies away with `grip`.
//
// It drives while enabled and not wrecked. Driving, its body keeps upright (tilting
// locked) and its colliders slide without friction, the wheels being implied; a
// disabled or wrecked car gets its own friction back and comes to rest like any body.
// A car waiting on another traffic car that crosses its path or comes the other way for
// `patience` seconds edges on past it for a moment, so two cars meeting at a crossing
// do not wait for each other for ever; a queue in one direction just waits.
//
// The spawner hands it its lanes; a car placed in a scene takes them from
// `roadNetwork` at start and joins the lane nearest to it.
class TrafficCar : public Component {
public:
    Ref<RoadNetwork> roadNetwork;
    float cruiseSpeed = 40.0f;     // km/h
    float acceleration = 3.0f;     // m/s²
    float braking = 7.0f;          // m/s²
    float grip = 5.0f;             // 1/s
    float maxTurnRate = 70.0f;     // degrees per second
    float lookAhead = 7.0f;        // m along the lane it steers at
    float safeDistance = 3.0f;     // m it stops short of an obstacle
    float sensorRange = 30.0f;     // m it looks ahead
    float sensorRadius = 0.8f;
    float sensorHeight = 0.8f;     // above its origin, which sits on the road
    float frontOffset = 2.2f;      // from its origin to its nose
    // Layer names of what it stops for (cars, people, walls); never the road it drives on.
    // While it edges past a car it waited on, cars of its own layer are not in the way.
    std::vector<std::string> obstacleLayers{"Default"};
    float patience = 6.0f;         // seconds
    ObjRef intactBody;
    ObjRef wreckedBody;

    // Sets the lanes to drive and the lane to drive on from where the car stands.
    void follow(std::shared_ptr<const TrafficLanes> lanes, int lane);
    int currentLane() const { return lane_; }
    const TrafficLanes* lanes() const { return lanes_.get(); }

    // The wrecked body shown and the intact one hidden, or the other way round.
    void showWrecked();
    void showIntact();
    bool isWrecked() const;

    // km/h along its heading.
    float speed() const;
    // Metres to the obstacle it is slowing for; negative when the way is clear.
    float obstacleDistance() const { return obstacle_; }
    Rigidbody* body() const { return body_.get(); }

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void fixedUpdate() override;

    static void reflect(TypeBuilder<TrafficCar>& b);

private:
    uint32_t obstacleMask_ = 0;
    void letGo();
    float sense(float dt);
    glm::vec3 steerPoint();

    std::shared_ptr<const TrafficLanes> lanes_;
    int lane_ = -1;
    int nextLane_ = -1;
    float obstacle_ = -1.0f;
    float waited_ = 0.0f;   // seconds stopped behind another traffic car
    float edging_ = 0.0f;   // seconds left of looking past traffic cars
    bool driving_ = false;  // holding the body as a driving car
    int32_t savedConstraints_ = 0;
    std::vector<std::pair<Ref<Collider>, float>> savedFriction_;
    Ref<Rigidbody> body_;
};

}  // namespace engine

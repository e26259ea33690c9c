#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/world/nav/RoadNetwork.h"
#include "engine/world/traffic/TrafficCar.h"
#include "engine/world/traffic/TrafficLanes.h"

namespace engine {

// Keeps the town's traffic around the player: up to `maxCars` traffic cars on the lanes
// of `roadNetwork`, put on the road between `minSpawnDistance` and `spawnRadius` from
// the main camera's object and taken off beyond `despawnRadius`. The main camera is
// switched as the player changes body. Cars are shown and hidden rather than made and
// destroyed: a car taken off is hidden and put back on the road later.
//
// A car is a copy of one of `carPrototypes` (scene objects, usually hidden) or
// `carTemplates` (template names), taken in turn, or else a plain car the spawner
// builds: a body with a TrafficCar, a near-miss trigger zone (child 0), the intact body
// (child 1) and the hidden wreck (child 2), showing `plainCarModel`. Every car's root is
// put on `carLayer` and gets a TrafficCar, stopping for `obstacleLayers`, when its copy
// has none. A car is put on the road only where nothing on `blockingLayers` is within
// `clearance` of it.
class TrafficSpawner : public Component {
public:
    ObjRef mainCamera;
    Ref<RoadNetwork> roadNetwork;
    int32_t maxCars = 30;
    float spawnRadius = 120.0f;
    float despawnRadius = 160.0f;
    float minSpawnDistance = 40.0f;
    float clearance = 6.0f;       // m of free road a new car needs around it
    int32_t spawnsPerFrame = 2;
    std::vector<ObjRef> carPrototypes;
    std::vector<std::string> carTemplates;
    std::string carLayer = "Default";
    std::vector<std::string> blockingLayers;
    std::vector<std::string> obstacleLayers{"Default"};
    std::string plainCarModel;

    void setMainCamera(GameObject* camera) { mainCamera.reset(camera); }
    // Builds the lanes again from the road network (after it changed).
    void rebuildLanes();
    // Uses these lanes instead of a road network's.
    void setLanes(std::shared_ptr<const TrafficLanes> lanes) { lanes_ = std::move(lanes); }

    // Cars on the road now, and all cars made so far (shown or hidden).
    int32_t activeCount() const;
    const std::vector<Ref<TrafficCar>>& cars() const { return pool_; }

    void start() override;
    void update() override;

    static void reflect(TypeBuilder<TrafficSpawner>& b);

private:
    void despawnFar(const glm::vec3& centre);
    bool spawnOne(const glm::vec3& centre);
    TrafficCar* takeCar();
    GameObject* makeCar();
    GameObject* makePlainCar();

    std::shared_ptr<const TrafficLanes> lanes_;
    std::vector<Ref<TrafficCar>> pool_;
    size_t nextKind_ = 0;
};

}  // namespace engine

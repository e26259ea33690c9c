/*
 * Keeps a pool of traffic cars around the main camera's object and shows or hides them as that
 * object moves. Each update hides the cars that are too far off, then makes a limited number of
 * tries to place a car at a random spot on a lane near the centre. A try picks and checks the spot
 * first, and only then takes a hidden car from the pool or builds a new one. The lanes must be
 * there before anything is placed: they come from the road network at start, from a rebuild, or
 * from outside through the setter.
 */
#include "engine/world/traffic/TrafficSpawner.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/content/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/MathHelpers.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene3d/MeshRenderer.h"

namespace engine {

// Replaces the shared lanes object instead of changing it. A car already on the road holds its own
// shared pointer to the old lanes, and this class hands it the new ones only when it is next
// placed.
void TrafficSpawner::rebuildLanes() {
    if (RoadNetwork* net = roadNetwork.get()) {
        net->rebuild();
        lanes_ = std::make_shared<const TrafficLanes>(net->graph());
    }
}

void TrafficSpawner::start() {
    // Lanes set before start are kept; the network's graph is used only when there are none.
    if (!lanes_ && roadNetwork) lanes_ = std::make_shared<const TrafficLanes>(roadNetwork->graph());
}

int32_t TrafficSpawner::activeCount() const {
    int32_t n = 0;
    for (const auto& c : pool_) {
        if (c && c->gameObject()->activeSelf()) ++n;
    }
    return n;
}

void TrafficSpawner::update() {
    const GameObject* cam = mainCamera.get();
    if (!cam) return;
    const glm::vec3 centre = cam->transform().position();
    // Runs before the lane check, so far cars are hidden even without lanes. It must also come
    // before placing: it drops dead references from the pool, and takeCar uses the entries without
    // checking them.
    despawnFar(centre);
    if (!lanes_ || lanes_->empty()) return;
    int spawned = 0;
    // A few tries a frame: a random place may be taken or out of the ring.
    for (int tries = 0; tries < 4 * std::max(1, spawnsPerFrame) && spawned < spawnsPerFrame; ++tries) {
        // Counted again on each try, because a car placed a moment ago may have filled the last
        // place. With spawnsPerFrame at 2 there are at most 8 tries and 2 new cars a frame; at 0
        // the loop does not run.
        if (activeCount() >= maxCars) break;
        if (spawnOne(centre)) ++spawned;
    }
}

void TrafficSpawner::despawnFar(const glm::vec3& centre) {
    std::erase_if(pool_, [](const Ref<TrafficCar>& c) { return !c; });
    for (const auto& ref : pool_) {
        GameObject* o = ref->gameObject();
        // With the default radii a car is placed within 120 m and hidden beyond 160 m, so one
        // placed at the outer edge does not flicker in and out as the centre moves.
        if (o->activeSelf() && flatDistance(o->transform().position(), centre) > despawnRadius) o->setActive(false);
    }
}

bool TrafficSpawner::spawnOne(const glm::vec3& centre) {
    Random& random = Runtime::current().random();
    // Lanes that pass through the ring, then a random place on one of them.
    std::vector<int> near;
    for (size_t i = 0; i < lanes_->lanes().size(); ++i) {
        const TrafficLanes::Lane& l = lanes_->lane(i);
        const glm::vec3 d = l.end - l.start;
        // Nearest point of the lane to the centre, as a share of its length. For a lane from
        // (0,0,0) to (100,0,0) and a centre at (130,0,50), 13000 / 10000 = 1.3 is clamped to 1, so
        // the lane's end is measured, about 58 m away. The lower bound on the divisor keeps a lane
        // of no length from dividing by zero.
        const float t = std::clamp(glm::dot(centre - l.start, d) / std::max(1e-6f, glm::dot(d, d)), 0.0f, 1.0f);
        if (flatDistance(l.start + d * t, centre) <= spawnRadius) near.push_back(int(i));
    }
    if (near.empty()) return false;
    const int lane = near[size_t(random.range(0, int(near.size())))];
    const TrafficLanes::Lane& l = lanes_->lane(size_t(lane));
    const glm::vec3 at = lanes_->pointOn(size_t(lane), random.range(0.0f, l.length));
    const float dist = flatDistance(at, centre);
    // A lane that touches the ring can also run outside it or close to the centre, so the chosen
    // spot is tested by itself. A miss costs one try.
    if (dist < minSpawnDistance || dist > spawnRadius) return false;

    const uint32_t blockers = Layers::mask({"TrafficVehicle", "PlayerVehicle", "Human", "Player"});
    // Triggers are left out because the near-miss zones are on the TrafficVehicle layer too and
    // would block spots that the cars themselves leave free.
    if (!Runtime::current().service<PhysicsWorld>().overlapSphere(at + glm::vec3(0, 1, 0), clearance, blockers,
                                                                   QueryTriggers::Ignore).empty()) {
        return false;
    }
    TrafficCar* car = takeCar();
    if (!car) return false;
    GameObject* o = car->gameObject();
    glm::vec3 heading = l.direction;
    heading.y = 0.0f;
    // By glm's default right-handed convention quatLookAt points -Z along the given direction, so
    // the negated heading turns the car's +Z down the lane. The heading was flattened above to
    // keep the car level on a slope.
    o->transform().setPositionAndRotation(at, glm::quatLookAt(-glm::normalize(heading), glm::vec3(0, 1, 0)));
    // The car is positioned before it is given its lane, since it drives on from where it stands,
    // and it is shown last, when its place, lane and speed are all set.
    car->follow(lanes_, lane);
    if (Rigidbody* rb = car->body()) {
        rb->setVelocity(glm::vec3(0.0f));
        rb->setAngularVelocity(glm::vec3(0.0f));
    }
    o->setActive(true);
    return true;
}

// Reuses the first hidden car before making another. The limit here counts hidden cars as well, so
// the pool does not grow past maxCars. A new car is hidden before its layer and controller are
// set, and spawnOne shows it once it is placed.
TrafficCar* TrafficSpawner::takeCar() {
    for (const auto& ref : pool_) {
        if (!ref->gameObject()->activeSelf()) return ref.get();
    }
    if (int32_t(pool_.size()) >= maxCars) return nullptr;
    GameObject* o = makeCar();
    if (!o) return nullptr;
    o->setActive(false);
    o->setLayer(Layers::nameToLayer("TrafficVehicle"));
    TrafficCar* car = o->getComponent<TrafficCar>();
    if (!car) car = o->addComponent<TrafficCar>();
    pool_.emplace_back(car);
    return car;
}

GameObject* TrafficSpawner::makeCar() {
    const size_t kinds = carPrototypes.size() + carTemplates.size();
    if (kinds > 0) {
        // Prototypes come first in the numbering, then templates: with 2 prototypes and 3
        // templates, k = 3 is template 1. The counter moves on even when a kind fails, so the next
        // call tries another.
        const size_t k = nextKind_++ % kinds;
        GameObject* o = nullptr;
        if (k < carPrototypes.size()) {
            if (const GameObject* proto = carPrototypes[k].get()) o = instantiate(*proto, gameObject());
        } else {
            o = instantiate(carTemplates[k - carPrototypes.size()], gameObject());
        }
        if (o) return o;
        log::warn("traffic: car kind {} could not be made; a plain car takes its place", k);
    }
    return makePlainCar();
}

GameObject* TrafficSpawner::makePlainCar() {
    // Built hidden, so nothing of it runs before it is placed.
    auto root = GameObject::createDetached("TrafficCar");
    root->setActive(false);
    GameObject* o = gameObject()->adopt(std::move(root));
    const int layer = Layers::nameToLayer("TrafficVehicle");
    o->setLayer(layer);
    auto* rb = o->addComponent<Rigidbody>();
    rb->setMass(1200.0f);
    auto* box = o->addComponent<BoxCollider>();
    box->setSize({1.8f, 1.4f, 4.3f});
    // Half the height of 1.4 m puts the bottom of the box level with the car's origin.
    box->setCenter({0.0f, 0.7f, 0.0f});
    GameObject* zone = GameObject::create("NearMissZone", o);
    zone->setLayer(layer);
    auto* z = zone->addComponent<BoxCollider>();
    z->setIsTrigger(true);
    // Clear of the road, which it would otherwise overlap and test every step for nothing.
    z->setSize({4.0f, 1.4f, 6.0f});
    // The bottom lies at 0.95 - 0.7 = 0.25 m above the origin. The zone reaches 1.1 m past the
    // body box on each side and 0.85 m past it at front and back.
    z->setCenter({0.0f, 0.95f, 0.0f});
    GameObject* intact = GameObject::create("Body", o);
    auto* look = intact->addComponent<MeshRenderer>();
    look->model = "Car";
    GameObject* wreck = GameObject::create("Wreck", o);
    auto* burnt = wreck->addComponent<MeshRenderer>();
    burnt->model = "Car";
    burnt->color = {0.15f, 0.15f, 0.15f, 1.0f};
    wreck->setActive(false);
    auto* car = o->addComponent<TrafficCar>();
    car->intactBody = intact;
    car->wreckedBody = wreck;
    return o;
}

void TrafficSpawner::reflect(TypeBuilder<TrafficSpawner>& b) {
    // activeCount is offered read-only because it is counted from the pool on demand and has no
    // field behind it.
    b.field("mainCamera", &TrafficSpawner::mainCamera)
        .field("roadNetwork", &TrafficSpawner::roadNetwork)
        .field("maxCars", &TrafficSpawner::maxCars)
        .field("spawnRadius", &TrafficSpawner::spawnRadius)
        .field("despawnRadius", &TrafficSpawner::despawnRadius)
        .field("minSpawnDistance", &TrafficSpawner::minSpawnDistance)
        .field("clearance", &TrafficSpawner::clearance)
        .field("spawnsPerFrame", &TrafficSpawner::spawnsPerFrame)
        .field("carPrototypes", &TrafficSpawner::carPrototypes)
        .field("carTemplates", &TrafficSpawner::carTemplates)
        .readOnly("activeCount", &TrafficSpawner::activeCount)
        .op("SetMainCamera", &TrafficSpawner::setMainCamera)
        .op("RebuildLanes", &TrafficSpawner::rebuildLanes);
}

}  // namespace engine

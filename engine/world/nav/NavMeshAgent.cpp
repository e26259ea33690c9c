/*
 * Keeps an agent's planned route and moves its transform along it each frame. Setting a
 * destination stores it and plans at once. The frame update plans again when the mesh generation
 * or the area mask differs from the pair noted by the last plan, then spends the frame's travel
 * along the corners, fits the height to the floor and turns the object. The wish for a path is
 * held apart from the path itself, so a failed plan leaves the destination pending until one of
 * those two changes.
 */
#include "engine/world/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathHelpers.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// The floor under a standing agent: wide enough to find it after a mesh rebuild
// moved the surface a little, flat enough not to pick a floor overhead.
const glm::vec3 kStandExtents{1.0f, 2.0f, 1.0f};
// A destination inside a building or over a gap still gets the nearest floor.
constexpr float kDestinationSearch = 5.0f;
constexpr float kWarpSearch = 2.0f;
// Metres of path left that count as arrived, so rounding in the summed segments cannot hold an
// agent just short of its end.
constexpr float kArriveEpsilon = 0.01f;

// Yaw in degrees about +Y: 0 along +Z and 90 along +X. Height is ignored.
float yawOf(const glm::vec3& dir) { return glm::degrees(std::atan2(dir.x, dir.z)); }

}  // namespace

// A non-finite target leaves the earlier destination and path as they were. A stopped agent still
// plans here but does not move until it is released.
bool NavMeshAgent::setDestination(const glm::vec3& target) {
    if (!isFinite(target)) {
        log::warn("NavMeshAgent on '{}': destination is not a finite position; ignored", gameObject()->path());
        return false;
    }
    destination_ = target;
    wantsPath_ = true;
    return plan();
}

// Dropping the wish as well as the path matters: with only the path gone, the next mesh change
// would make update() plan to the old destination again.
void NavMeshAgent::resetPath() {
    wantsPath_ = false;
    path_ = NavPath{};
    velocity_ = glm::vec3(0.0f);
    currentSpeed_ = 0.0f;
}

bool NavMeshAgent::warp(const glm::vec3& position) {
    if (!isFinite(position)) return false;
    const std::optional<glm::vec3> floor = NavMesh::current().samplePosition(position, kWarpSearch, areaMask);
    if (!floor) return false;
    transform().setPosition(*floor);
    resetPath();
    return true;
}

// The path survives a stop, so releasing the agent resumes it, ramping up from rest.
void NavMeshAgent::setIsStopped(bool stopped) {
    stopped_ = stopped;
    if (stopped) {
        velocity_ = glm::vec3(0.0f);
        currentSpeed_ = 0.0f;
    }
}

// Agent to next corner, then corner to corner. With corners at 0, 4 and 10 m on a line and the
// agent at 1 m, that is 3 + 6 = 9. On a partial path it measures to the path's end, not to the
// destination.
float NavMeshAgent::remainingDistance() const {
    if (!hasPath() || nextCorner_ >= path_.corners.size()) return 0.0f;
    float sum = glm::distance(transform().position(), path_.corners[nextCorner_]);
    for (size_t i = nextCorner_ + 1; i < path_.corners.size(); ++i)
        sum += glm::distance(path_.corners[i - 1], path_.corners[i]);
    return sum;
}

bool NavMeshAgent::isOnNavMesh() const {
    return NavMesh::current().nearestPoint(transform().position(), kStandExtents, areaMask).has_value();
}

bool NavMeshAgent::plan() {
    const NavMesh& mesh = NavMesh::current();
    // Noted before anything can fail, so update() does not repeat a hopeless search every frame.
    plannedGeneration_ = mesh.generation();
    plannedMask_ = areaMask;
    path_ = NavPath{};
    // Corner 0 is the start itself, so walking begins toward corner 1.
    nextCorner_ = 1;
    if (!wantsPath_) return false;
    const std::optional<glm::vec3> start = mesh.nearestPoint(transform().position(), kStandExtents, areaMask);
    const std::optional<glm::vec3> end = start ? mesh.samplePosition(destination_, kDestinationSearch, areaMask)
                                               : std::nullopt;
    NavPath found = end ? mesh.findPath(*start, *end, areaMask) : NavPath{};
    if (!found.found()) {
        velocity_ = glm::vec3(0.0f);
        currentSpeed_ = 0.0f;
        return false;
    }
    // The current speed is left alone, so planning again in mid-walk causes no jerk.
    path_ = std::move(found);
    return true;
}

void NavMeshAgent::arrive() {
    path_ = NavPath{};
    wantsPath_ = false;
    velocity_ = glm::vec3(0.0f);
    currentSpeed_ = 0.0f;
}

void NavMeshAgent::turnToward(const glm::vec3& direction, float dt) {
    if (angularSpeed <= 0.0f || glm::length(glm::vec2(direction.x, direction.z)) < 1e-4f) return;
    const float current = yawOf(transform().forward());
    // The remainder picks the shorter way round: from 170 to -170 degrees the raw difference is
    // -340, which becomes +20.
    float delta = std::remainder(yawOf(direction) - current, 360.0f);
    const float maxStep = angularSpeed * dt;
    delta = std::clamp(delta, -maxStep, maxStep);
    // Built from yaw alone, so any pitch or roll the object had is lost.
    transform().setRotation(glm::angleAxis(glm::radians(current + delta), glm::vec3(0, 1, 0)));
}

void NavMeshAgent::update() {
    const NavMesh& mesh = NavMesh::current();
    if (wantsPath_ && (mesh.generation() != plannedGeneration_ || areaMask != plannedMask_)) plan();
    if (!hasPath() || stopped_) {
        velocity_ = glm::vec3(0.0f);
        currentSpeed_ = 0.0f;
        return;
    }
    const float dt = Time::deltaTime();
    if (dt <= 0.0f) {
        // Paused: not moving, but the speed it had is kept for when time runs again.
        velocity_ = glm::vec3(0.0f);
        return;
    }

    const float stopAt = std::max(0.0f, stoppingDistance);
    const float toGo = remainingDistance() - stopAt;
    if (toGo <= kArriveEpsilon) {
        arrive();
        return;
    }
    // Brake so the speed reaches zero exactly at the stopping point.
    float wanted = std::max(0.0f, speed);
    if (acceleration > 0.0f) {
        // The cap follows from v² = 2ad: at 8 m/s² with 0.25 m to go it is 2 m/s.
        wanted = std::min(wanted, std::sqrt(2.0f * acceleration * toGo));
        const float step = acceleration * dt;
        currentSpeed_ = currentSpeed_ < wanted ? std::min(wanted, currentSpeed_ + step)
                                               : std::max(wanted, currentSpeed_ - step);
    } else {
        currentSpeed_ = wanted;
    }

    const glm::vec3 before = transform().position();
    glm::vec3 pos = before;
    glm::vec3 heading(0.0f);
    // Capped at the distance to go, so a long frame cannot carry the agent past its stopping
    // point.
    float budget = std::min(currentSpeed_ * dt, toGo);
    // One frame may round several corners: with 0.5 m to spend and a corner 0.2 m away, the other
    // 0.3 m goes toward the next. Each pass uses up a corner or the whole budget, so the loop
    // ends.
    while (budget > 0.0f && nextCorner_ < path_.corners.size()) {
        const glm::vec3 seg = path_.corners[nextCorner_] - pos;
        const float d = glm::length(seg);
        // Segments of almost no length keep the previous heading and avoid a division by zero.
        if (d > 1e-6f) heading = seg / d;
        if (d <= budget) {
            pos = path_.corners[nextCorner_];
            budget -= d;
            ++nextCorner_;
        } else {
            pos += heading * budget;
            budget = 0.0f;
        }
    }
    // Only the height comes from the mesh; x and z stay on the planned line. With no floor found,
    // the height interpolated between corners stands.
    if (const std::optional<glm::vec3> floor = mesh.nearestPoint(pos, kStandExtents, areaMask)) pos.y = floor->y;
    transform().setPosition(pos);
    velocity_ = (pos - before) / dt;
    if (updateRotation) turnToward(heading, dt);
    if (remainingDistance() - stopAt <= kArriveEpsilon) arrive();
}

void NavMeshAgent::setDestinationObject(GameObject* target) {
    // The position is read once, so the agent does not follow a target that moves later.
    if (target != nullptr) setDestination(target->transform().position());
}

void NavMeshAgent::reflect(TypeBuilder<NavMeshAgent>& b) {
    b.field("speed", &NavMeshAgent::speed)
        .field("angularSpeed", &NavMeshAgent::angularSpeed)
        .field("acceleration", &NavMeshAgent::acceleration)
        .field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .field("areaMask", &NavMeshAgent::areaMask)
        .field("updateRotation", &NavMeshAgent::updateRotation)
        .property("isStopped", &NavMeshAgent::isStopped, &NavMeshAgent::setIsStopped)
        .readOnly("hasPath", &NavMeshAgent::hasPath)
        .readOnly("remainingDistance", &NavMeshAgent::remainingDistance)
        .op("ResetPath", &NavMeshAgent::resetPath)
        .op("SetDestination", &NavMeshAgent::setDestinationObject);
}

}  // namespace engine

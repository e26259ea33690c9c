/*
 * Keeps a list of points leading from the start object to the destination object over the road
 * graph, and refreshes it as the two move. Once startComputingAndShowing() has turned it on,
 * lateUpdate() asks needsRecompute() and runs recompute() when the answer is yes. recompute()
 * records the objects and positions it worked from, and the next check compares against those
 * records. Listeners read points() when routesRedrawn is raised, which also happens on hiding.
 */
#include "engine/world/minimap/MinimapRoute.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/world/nav/RoadNetwork.h"

namespace engine {

namespace {

// Distances are taken on the ground plane: a helicopter high over its route is on it.
glm::vec2 ground(const glm::vec3& p) { return {p.x, p.z}; }

// The closest point is a + ab * t, with t clamped so that it stays between the ends. For a = (0,0)
// and b = (10,0), the point (3,4) gives t = 0.3 and distance 4, while (13,4) gives 1.3, clamped to
// 1, and distance 5. Equal ends take t = 0, which avoids dividing by zero.
float distanceToSegment(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b) {
    const glm::vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::distance(p, a + ab * t);
}

// Points closer than this are one point; a start standing on an intersection would
// otherwise give the route a zero-length first leg.
constexpr float kSamePoint = 0.01f;

}  // namespace

void MinimapRoute::setStart(GameObject* object) {
    start.reset(object);
    if (showing_) recompute();
}

void MinimapRoute::setDestination(GameObject* object) {
    destination.reset(object);
    if (showing_) recompute();
}

void MinimapRoute::startComputingAndShowing() {
    showing_ = true;
    recompute();
}

void MinimapRoute::stopAndHide() {
    if (!showing_) return;
    showing_ = false;
    computed_ = false;
    points_.clear();
    routesRedrawn.raise();
}

RoadNetwork* MinimapRoute::findNetwork() const {
    if (RoadNetwork* n = network.get()) return n;
    return Runtime::current().findObjectOfType<RoadNetwork>();
}

// A lone point, left when all the others merged into it, has no segment and is measured directly.
// An empty route gives infinity, so needsRecompute() deals with that case before it calls this.
float MinimapRoute::distanceToRoute(const glm::vec3& p) const {
    if (points_.size() == 1) return glm::distance(ground(p), ground(points_[0]));
    float best = std::numeric_limits<float>::infinity();
    for (size_t i = 1; i < points_.size(); ++i)
        best = std::min(best, distanceToSegment(ground(p), ground(points_[i - 1]), ground(points_[i])));
    return best;
}

bool MinimapRoute::needsRecompute() const {
    if (!computed_) return true;
    const GameObject* s = start.get();
    const GameObject* d = destination.get();
    if (s != computedStart_.get() || d != computedDestination_.get()) return true;
    // Without both objects there can be no route. One more computation clears the old points, and
    // from then on this is false, so it does not repeat every frame.
    if (!s || !d) return !points_.empty();
    const glm::vec3 sp = s->transform().position();
    const glm::vec3 dp = d->transform().position();
    if (glm::distance(ground(dp), ground(computedDestinationPos_)) > recomputeDistance) return true;
    // The last computation found no route. Waiting until the start has moved keeps a failing
    // search from running every frame.
    if (points_.empty()) return glm::distance(ground(sp), ground(computedStartPos_)) > recomputeDistance;
    return distanceToRoute(sp) > recomputeDistance;
}

void MinimapRoute::recompute() {
    if (!showing_) return;
    computed_ = true;
    computedStart_ = start;
    computedDestination_ = destination;
    points_.clear();

    const GameObject* s = start.get();
    const GameObject* d = destination.get();
    if (s && d) {
        const glm::vec3 sp = s->transform().position();
        const glm::vec3 dp = d->transform().position();
        computedStartPos_ = sp;
        computedDestinationPos_ = dp;
        if (RoadNetwork* net = findNetwork()) {
            const RoadGraph& g = net->graph();
            const int a = g.nearestNode(sp);
            const int b = g.nearestNode(dp);
            // With one intersection nearest to both ends, going through it could mean a detour, so
            // the two are joined directly.
            if (a >= 0 && a == b) {
                points_ = {sp, dp};
            } else if (a >= 0 && b >= 0) {
                const std::vector<int> path = g.shortestPath(a, b);
                if (!path.empty()) {
                    points_.push_back(sp);
                    for (int n : path) points_.push_back(g.node(n));
                    points_.push_back(dp);
                }
            }
        } else if (!warnedNoNetwork_) {
            // Never cleared again, so each component logs this at most once, however often it
            // recomputes.
            warnedNoNetwork_ = true;
            log::warn("MinimapRoute on '{}': no RoadNetwork in the scene, so no route can be shown",
                      gameObject()->path());
        }
        // Each run of close neighbours keeps its first point; if all of them merge, a single point
        // remains.
        points_.erase(std::unique(points_.begin(), points_.end(),
                                  [](const glm::vec3& x, const glm::vec3& y) { return glm::distance(x, y) < kSamePoint; }),
                      points_.end());
    }
    // Raised last, so listeners see the finished list, and raised for an empty result too, so an
    // old drawing can be removed.
    routesRedrawn.raise();
}

void MinimapRoute::lateUpdate() {
    if (showing_ && needsRecompute()) recompute();
}

void MinimapRoute::reflect(TypeBuilder<MinimapRoute>& b) {
    b.field("start", &MinimapRoute::start)
        .field("destination", &MinimapRoute::destination)
        .field("network", &MinimapRoute::network)
        .field("recomputeDistance", &MinimapRoute::recomputeDistance)
        .readOnly("isShowing", &MinimapRoute::isShowing)
        .readOnly("pointCount", &MinimapRoute::pointCount)
        .op("SetStart", &MinimapRoute::setStart)
        .op("SetDestination", &MinimapRoute::setDestination)
        .op("StartComputingAndShowing", &MinimapRoute::startComputingAndShowing)
        .op("StopAndHide", &MinimapRoute::stopAndHide)
        .op("Recompute", &MinimapRoute::recompute);
}

}  // namespace engine

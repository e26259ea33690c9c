#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {

class RoadNetwork;

// A route from a start object to a destination object over the town's roads, for
// the minimap and the route guidance: the start, the intersections from the one
// nearest the start to the one nearest the destination (A*), then the destination.
// When both lie nearest the same intersection the route runs straight between them.
//
// While shown, the route is computed again when the start strays more than
// `recomputeDistance` from it, when the destination moves that far, and when either
// object is replaced. `routesRedrawn` is raised after every computation and after
// the route is hidden. Without a road network (`network`, or the first one in the
// run) or when the roads do not connect the two, the point list is empty.
class MinimapRoute : public Component {
public:
    ObjRef start;
    ObjRef destination;
    Ref<RoadNetwork> network;
    float recomputeDistance = 5.0f;

    Event<> routesRedrawn;

    void setStart(GameObject* object);
    void setDestination(GameObject* object);
    void startComputingAndShowing();
    void stopAndHide();
    bool isShowing() const { return showing_; }
    // The route shown; empty while hidden.
    const std::vector<glm::vec3>& points() const { return points_; }
    int pointCount() const { return int(points_.size()); }
    // Computes the route now (only while shown).
    void recompute();

    // Late, so the start has made its move of the frame before the route checks it.
    void lateUpdate() override;

    static void reflect(TypeBuilder<MinimapRoute>& b);

private:
    bool needsRecompute() const;
    RoadNetwork* findNetwork() const;
    float distanceToRoute(const glm::vec3& p) const;

    std::vector<glm::vec3> points_;
    bool showing_ = false;
    bool computed_ = false;
    bool warnedNoNetwork_ = false;
    ObjRef computedStart_;
    ObjRef computedDestination_;
    glm::vec3 computedStartPos_{0.0f};
    glm::vec3 computedDestinationPos_{0.0f};
};

}  // namespace engine

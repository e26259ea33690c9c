#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/world/nav/RoadEdge.h"
#include "engine/world/nav/RoadGraph.h"

namespace engine {

// The road graph of a scene, written as lists: intersection positions (in this
// object's space, so a placed town template keeps its roads) and the roads between
// them by index. The graph is built when first asked for and again after Rebuild;
// roads that name unknown intersections are left out with a warning in the log.
class RoadNetwork : public Component {
public:
    std::vector<glm::vec3> nodes;
    std::vector<RoadEdge> edges;

    // The graph in world positions.
    const RoadGraph& graph();
    void rebuild();

    void awake() override;

    static void reflect(TypeBuilder<RoadNetwork>& b);

private:
    RoadGraph graph_;
    bool built_ = false;
};

}  // namespace engine

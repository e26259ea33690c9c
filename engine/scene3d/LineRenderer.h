#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/TypeDesc.h"

namespace engine {

// A polyline drawn as a flat ribbon `width` metres wide that turns to face the
// camera, unlit, in `color`. Points are in world space, or in the object's own space
// when `useWorldSpace` is off; `loop` closes the line back to its first point.
class LineRenderer : public Component {
public:
    std::vector<glm::vec3> positions;
    float width = 0.3f;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    bool useWorldSpace = true;
    bool loop = false;

    void setPositions(std::vector<glm::vec3> points) { positions = std::move(points); }
    int positionCount() const { return int(positions.size()); }
    // The points in world space, closed when looping.
    std::vector<glm::vec3> worldPoints() const;

    void onEnable() override;
    void onDisable() override;

    static void reflect(TypeBuilder<LineRenderer>& b);
};

}  // namespace engine

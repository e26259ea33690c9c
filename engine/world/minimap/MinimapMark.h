#pragma once

#include <glm/vec2.hpp>

namespace engine {

class MinimapItem;

// One minimap item as the shown minimap camera sees it, for the drawing code. The
// item pointer is valid for the frame it was taken in.
struct MinimapMark {
    const MinimapItem* item = nullptr;
    glm::vec2 position{0.0f};  // in the camera's view rectangle, [0,1] when inside
    float rotation = 0.0f;     // degrees, 0 = up on the map, positive turns right
    bool inside = false;
};

}  // namespace engine

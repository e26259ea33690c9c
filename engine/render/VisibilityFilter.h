#pragma once

#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/render/DrawItem.h"

namespace engine {

class Camera;

// What one camera draws of the frame's items: layers in its culling mask, within the
// cull distance of their layer (measured from the camera to the item's nearest
// point), and inside its view.
struct CameraVisibility {
    glm::vec3 eye{0.0f};
    glm::mat4 viewProjection{1.0f};
    uint32_t cullingMask = 0xFFFFFFFFu;
    float cullDistances[32] = {};

    static CameraVisibility of(const Camera& camera, float aspect);
};

// Indices into `items` of those the camera sees, in their original order.
void visibleItems(const std::vector<DrawItem>& items, const CameraVisibility& camera, std::vector<uint32_t>& out);

}  // namespace engine

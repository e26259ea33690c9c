#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/scene3d/Camera.h"

namespace engine {

// One camera's pass: its matrices, where it sits, the pixels it covers (bottom-left
// origin) and how it clears them.
struct ViewSetup {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 eye{0.0f};
    int x = 0, y = 0, width = 1, height = 1;
    Camera::ClearFlags clear = Camera::ClearFlags::Skybox;
    glm::vec4 background{0.4f, 0.6f, 0.8f, 1.0f};
    // Round shapes whose section spans fewer pixels of radius are drawn coarser (see
    // DetailPicker); 0 draws every one fine.
    float coarseShapesBelow = 0.0f;
    // Items whose bounds span fewer pixels of radius are left out; 0 draws them all.
    float hideShapesBelow = 0.0f;
};

}  // namespace engine

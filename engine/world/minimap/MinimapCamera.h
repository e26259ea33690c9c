#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {

// A top-down camera for the minimap. It hangs `height` metres above its follow
// target (or stays where it is placed) looking straight down; the top of the map
// points along the target's heading when `rotateWithTarget` is set, otherwise along
// the world direction `yaw` (degrees, 0 = +Z).
//
// What it shows is a rectangle on the ground: half as tall as `orthographicSize`
// for an orthographic camera, or as the view cone of `fieldOfView` (vertical,
// degrees) spans at `height` for a perspective one, and `aspect` times as wide.
// `project` maps world positions into that rectangle for the drawing code.
class MinimapCamera : public Component {
public:
    float height = 100.0f;
    float fieldOfView = 60.0f;
    bool orthographic = false;
    float orthographicSize = 50.0f;
    float aspect = 1.0f;
    ObjRef followTarget;
    bool rotateWithTarget = false;
    float yaw = 0.0f;

    // The ground point under the camera (the target's when following).
    glm::vec3 viewCenter() const;
    // The world heading that is "up" on the map, degrees.
    float mapYaw() const;
    // Half width and half height of the ground rectangle shown, metres.
    glm::vec2 viewHalfExtents() const;
    // (0,0) is the bottom-left corner of the shown rectangle and (1,1) the top-right;
    // points outside the rectangle fall outside [0,1]. Height is ignored.
    glm::vec2 project(const glm::vec3& world) const;
    std::vector<glm::vec2> project(const std::vector<glm::vec3>& world) const;
    bool shows(const glm::vec3& world) const;
    // A world heading (degrees) as a map rotation: 0 points up, positive turns right.
    float mapRotation(float worldYaw) const;

    // Keeps the camera object above the target and facing down, for a renderer that
    // draws through it.
    void lateUpdate() override;

    static void reflect(TypeBuilder<MinimapCamera>& b);
};

}  // namespace engine

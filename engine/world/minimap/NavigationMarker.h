#pragma once

#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/TypeDesc.h"

namespace engine {

class GameObject;

// The model of an on-screen marker that points the player at a target: which
// camera the marker is drawn for, which object is the player (distances are
// measured from it) and which object is marked (its own object when `target` is
// empty). The renderer draws it from `direction` and `distance`; the game switches
// camera and player as the player changes bodies.
class NavigationMarker : public Component {
public:
    ObjRef camera;
    ObjRef player;
    ObjRef target;
    bool shown = true;
    std::string icon = "default";
    Color color{1.0f, 1.0f, 1.0f, 1.0f};

    void setCamera(GameObject* object) { camera.reset(object); }
    void setPlayer(GameObject* object) { player.reset(object); }
    void setTarget(GameObject* object) { target.reset(object); }
    void show() { shown = true; }
    void hide() { shown = false; }

    GameObject* markedObject() const;
    // Shown, enabled, and camera and target both present.
    bool isVisible() const;
    // Metres from the player to the target; none without either.
    std::optional<float> distance() const;
    // The unit direction to the target in the camera's own frame (+Z ahead, +X
    // right, +Y up); none without camera or target, or when they coincide.
    std::optional<glm::vec3> direction() const;

    static void reflect(TypeBuilder<NavigationMarker>& b);
};

}  // namespace engine

/*
 * Works out what an on-screen marker needs: whether to show it, how far the player is from the
 * marked object and which way that lies from the camera. All of it is computed from the current
 * transforms on each call, and markedObject() decides for each of them which object is meant. A
 * missing object yields an empty result instead of a made-up number.
 */
#include "engine/world/minimap/NavigationMarker.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

GameObject* NavigationMarker::markedObject() const {
    if (GameObject* t = target.get()) return t;
    return gameObject();
}

bool NavigationMarker::isVisible() const { return shown && isActiveAndEnabled() && camera && markedObject(); }

std::optional<float> NavigationMarker::distance() const {
    const GameObject* p = player.get();
    const GameObject* t = markedObject();
    if (!p || !t) return std::nullopt;
    return glm::distance(p->transform().position(), t->transform().position());
}

std::optional<glm::vec3> NavigationMarker::direction() const {
    const GameObject* cam = camera.get();
    const GameObject* t = markedObject();
    if (!cam || !t) return std::nullopt;
    const glm::vec3 world = t->transform().position() - cam->transform().position();
    const float len = glm::length(world);
    // Coinciding positions have no direction, and dividing by their length would give NaN or wild
    // values.
    if (len < 1e-6f) return std::nullopt;
    // The inverse rotation takes a world direction into the camera's frame. For a camera turned to
    // face world +X, a target at +X comes out as (0,0,1), straight ahead.
    return glm::inverse(cam->transform().rotation()) * (world / len);
}

void NavigationMarker::reflect(TypeBuilder<NavigationMarker>& b) {
    b.field("camera", &NavigationMarker::camera)
        .field("player", &NavigationMarker::player)
        .field("target", &NavigationMarker::target)
        .field("shown", &NavigationMarker::shown)
        .field("icon", &NavigationMarker::icon)
        .field("color", &NavigationMarker::color)
        .op("SetCamera", &NavigationMarker::setCamera)
        .op("SetPlayer", &NavigationMarker::setPlayer)
        .op("SetTarget", &NavigationMarker::setTarget)
        .op("Show", &NavigationMarker::show)
        .op("Hide", &NavigationMarker::hide);
}

}  // namespace engine

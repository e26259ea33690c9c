/*
 * Points the traffic, minimap, marker and route systems at the body the player now controls, and
 * puts the walking character back into the scene. The helpers hold no state: they reach their
 * targets through the controller or the runtime, and do nothing when the target is absent.
 */
#include "game/flow/GameControllerViews.h"

#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody.h"
#include "engine/world/minimap/MinimapCamera.h"
#include "engine/world/minimap/MinimapItem.h"
#include "engine/world/minimap/MinimapSystem.h"
#include "engine/world/minimap/NavigationMarker.h"
#include "game/flow/GameControllerLinks.h"
#include "game/flow/OV_GameController.h"

namespace game::gcviews {

void setTrafficCamera(const OV_GameController& c, engine::GameObject* camera) {
    if (c.TrafficSpawner) c.TrafficSpawner->setMainCamera(camera);
}

void showMinimap(const engine::Ref<engine::MinimapCamera>& camera) {
    if (camera) engine::MinimapSystem::current().setShownCamera(camera.get());
}

void setMarkers(engine::GameObject* camera, engine::GameObject* player) {
    for (auto* marker : engine::Runtime::current().findObjectsOfType<engine::NavigationMarker>(true)) {
        if (camera) marker->setCamera(camera);
        // Unlike the camera, a null player is passed on to the marker.
        marker->setPlayer(player);
    }
}

void setRouteStart(const OV_GameController& c, engine::GameObject* start) {
    // A null start leaves the route with the one it has.
    if (c.Route && start) c.Route->setStart(start);
}

void startRoute(const OV_GameController& c, engine::GameObject* destination) {
    engine::MinimapRoute* route = c.Route.get();
    if (!route || !destination) return;
    // A route object the scene or an older build left switched off would compute a route
    // nobody draws.
    route->gameObject()->setActive(true);
    // The destination goes in before the computation starts, because startComputingAndShowing
    // takes no target of its own.
    route->setDestination(destination);
    route->startComputingAndShowing();
}

void setIconRotationSource(const OV_GameController& c, engine::GameObject* source) {
    for (engine::GameObject* o : {c.Rcc_cam.get(), c.FieldOfViewTrans.get()}) {
        if (!o) continue;
        // Each of the two objects is optional, and so is its icon; lacking one does not stop the
        // other from being set.
        if (auto* icon = o->getComponent<engine::MinimapItem>()) icon->rotationSource.reset(source);
    }
}

void placeCharacter(const OV_GameController& c, const engine::GameObject* place) {
    engine::GameObject* character = c.TPSCharacter.get();
    if (!character) return;
    if (auto* body = character->getComponent<engine::Rigidbody>()) {
        // Clearing both velocities keeps the character from arriving with the motion it had before
        // the switch.
        body->setVelocity(glm::vec3(0.0f));
        body->setAngularVelocity(glm::vec3(0.0f));
    }
    // Without a place the character reappears where it already is.
    if (place) character->transform().setPositionAndRotation(place->transform().position(), place->transform().rotation());
    character->setActive(true);
    gclinks::setDogShown(true);
}

}  // namespace game::gcviews

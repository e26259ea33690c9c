#pragma once

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class MinimapCamera;
}  // namespace engine

namespace game {
class OV_GameController;
}

// What every switch of body hands over: the traffic generator's main camera, the shown
// minimap camera, the on-screen markers' camera and player, and the route's start.
namespace game::gcviews {

void setTrafficCamera(const OV_GameController& c, engine::GameObject* camera);
void showMinimap(const engine::Ref<engine::MinimapCamera>& camera);
// Every navigation marker of the run; a null camera keeps each marker's own.
void setMarkers(engine::GameObject* camera, engine::GameObject* player);
void setRouteStart(const OV_GameController& c, engine::GameObject* start);
// Shows the minimap route (and its arrows on the ground) to `destination`. Every mission
// start and every won vehicle starts it anew, however the one before ended.
void startRoute(const OV_GameController& c, engine::GameObject* destination);
// The minimap icons of the vehicle camera and the view cone turn with `source`.
void setIconRotationSource(const OV_GameController& c, engine::GameObject* source);
// Zeroes the character's velocities, moves it to `place` and shows it, and the dog.
void placeCharacter(const OV_GameController& c, const engine::GameObject* place);

}  // namespace game::gcviews

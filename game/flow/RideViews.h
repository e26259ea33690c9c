#pragma once

#include "game/flow/GameControllerLinks.h"

namespace game {
class OV_GameController;
}

// Getting on and off a ride: every body the player can ride swaps the walking view for
// its own (traffic camera, HUD canvas, follow camera, minimap) and back, and raises a
// flag of the controller while ridden. The table says which of the controller's parts
// each body uses; the steps are the same for all.
namespace game::gcrides {

struct RideView;
// The view of the motorbike, the helicopter or the hoverboard. The four-wheel vehicles
// have one canvas per kind and are switched by the controller itself.
const RideView& viewOf(gclinks::Body body);

// Boarding: the ride's cameras, canvas and minimap replace the walking ones.
void showRide(OV_GameController& c, const RideView& view);
// Leaving: the walking cameras and canvas come back. `followCharacter` then hands the
// minimap, the markers and the route back to the character, once it stands again.
void showOnFoot(OV_GameController& c, const RideView& view);
void followCharacter(OV_GameController& c);

// A ridden body's own controls run and its boarding zone is off; a left one the other way.
void setRidden(const gclinks::BodyParts& parts, bool ridden);

}  // namespace game::gcrides

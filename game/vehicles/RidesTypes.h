#pragma once

namespace game {

// The helicopter, the bikes, the tank turret, the HUD boost buttons, boost zones, the
// water, the hoverboard, the phone and the route guidance.
void registerRidesTypes();

}  // namespace game

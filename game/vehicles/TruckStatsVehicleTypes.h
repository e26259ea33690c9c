#pragma once

namespace game {

// Registers the condition of the player vehicles and the traffic-car wreck.
void registerTruckConditionTypes();

}  // namespace game

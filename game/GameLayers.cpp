#include "game/GameLayers.h"

#include "engine/core/Layers.h"

namespace game {

void registerGameLayers() {
    // A new layer takes a free number and the others keep theirs: masks, the collision
    // matrix and the cameras' cull distances are indexed by number.
    engine::Layers::define(8, "Human");
    engine::Layers::define(9, "Road");
    engine::Layers::define(10, "Terrian");
    engine::Layers::define(11, "BigBuildings");
    engine::Layers::define(12, "TrafficVehicle");
    engine::Layers::define(13, "PlayerVehicle");
    engine::Layers::define(14, "Minimap");
    engine::Layers::define(15, "Pickables");
    engine::Layers::define(16, "Player");
}

}  // namespace game

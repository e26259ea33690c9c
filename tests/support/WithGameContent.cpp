// Linked into the engine's test programs whose worlds are built like the town's: roads,
// buildings, people and vehicles on this game's layers, its models and its vehicles'
// tunings. The engine has none of these itself, so the game's are added before the
// first test runs.
#include <gtest/gtest.h>

#include "game/GameLayers.h"
#include "game/models/GameModels.h"
#include "game/vehicles/VehicleTunings.h"

namespace {

class GameContentEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        game::registerGameLayers();
        game::registerGameModels();
        game::registerVehicleTunings();
    }
};

[[maybe_unused]] ::testing::Environment* const gameContentEnvironment =
    ::testing::AddGlobalTestEnvironment(new GameContentEnvironment);

}  // namespace

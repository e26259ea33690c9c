#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/TypeDesc.h"

namespace game {

// One level of the gameplay scene, all values set in the scene.
struct Level_Data {
    engine::ObjRef LevelObject;  // kept for the level being played, destroyed for the others
    engine::ObjRef SpawnPoint;   // position and rotation the chosen player starts at
    std::string Objectives;      // empty: no objective panel
    bool isTimeBased = false;
    int32_t Minutes = 0;
    int32_t Seconds = 0;
    bool isRewardBase = false;
    int32_t coinReward = 0;
    int32_t gemReward = 0;

    int32_t countdownSeconds() const { return Minutes * 60 + Seconds; }

    static void reflect(engine::RecordBuilder<Level_Data>& r) {
        r.field("LevelObject", &Level_Data::LevelObject)
            .field("SpawnPoint", &Level_Data::SpawnPoint)
            .field("Objectives", &Level_Data::Objectives)
            .field("isTimeBased", &Level_Data::isTimeBased)
            .field("Minutes", &Level_Data::Minutes)
            .field("Seconds", &Level_Data::Seconds)
            .field("isRewardBase", &Level_Data::isRewardBase)
            .field("coinReward", &Level_Data::coinReward)
            .field("gemReward", &Level_Data::gemReward);
    }
};

}  // namespace game

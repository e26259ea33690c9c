#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

// Keeps the town peopled: up to maxHumans pedestrians, placed on the navigation mesh
// somewhere within 200 m and never within 25 m of the player, at most one attempt a
// frame. Pedestrians remove themselves far away and out of sight (PedestrianCleanup),
// which frees their slot.
class CreateAI : public engine::Component {
public:
    static constexpr float kSpawnRadius = 200.0f;
    static constexpr float kPlayerClearance = 25.0f;

    static CreateAI* Instance();

    int32_t maxHumans = 8;
    std::vector<std::string> humanTemplates;
    int32_t currentHumans = 0;
    int32_t navMeshAreaMask = -1;
    engine::ObjRef player;

    void onEnable() override;
    void update() override;

    // One attempt with a random point; false when it was dropped.
    bool CreateAIHuman(const std::string& humanTemplate);
    // Steps 2 to 4 of an attempt for a given sample point: the nearest mesh position,
    // the player's clearance, the count. The placed pedestrian, or null.
    engine::GameObject* spawnNear(const std::string& humanTemplate, const glm::vec3& samplePoint);
    // A slot came free (a pedestrian was cleared away).
    void release();

    static void reflect(engine::TypeBuilder<CreateAI>& b);

private:
    void createOne(const std::string& humanTemplate) { CreateAIHuman(humanTemplate); }
};

}  // namespace game

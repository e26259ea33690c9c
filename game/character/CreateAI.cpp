/*
 * Fills the town with pedestrians, one attempt per update, until currentHumans reaches maxHumans.
 * An attempt picks a random template and point, and spawnNear then finds a mesh position, checks
 * the player's distance and creates the human. PedestrianCleanup reaches the spawner through
 * Instance() and calls release(), so the count links the two.
 */
#include "game/character/CreateAI.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/content/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/world/nav/NavMesh.h"
#include "game/services/InstanceSlot.h"

namespace game {

namespace {

glm::vec3 randomInsideSphere(float radius) {
    // Rejection keeps the points uniform over the ball's volume.
    for (;;) {
        const glm::vec3 p{engine::random().range(-1.0f, 1.0f), engine::random().range(-1.0f, 1.0f),
                          engine::random().range(-1.0f, 1.0f)};
        // The draw comes from a cube and is repeated when it lands outside the unit ball: (0.9,
        // 0.9, 0) has a squared length of 1.62 and is rejected, while (0.5, 0.5, 0.5) has 0.75 and
        // is scaled by the radius.
        if (glm::dot(p, p) <= 1.0f) return p * radius;
    }
}

bool playerWithin(const glm::vec3& at, float radius) {
    // The test goes by colliders, so an object tagged "Player" counts as soon as one of its
    // colliders overlaps the sphere.
    for (engine::Collider* c : engine::Physics::overlapSphere(at, radius)) {
        if (c && c->gameObject() && c->gameObject()->compareTag("Player")) return true;
    }
    return false;
}

}  // namespace

CreateAI* CreateAI::Instance() { return InstanceSlot<CreateAI>::get(); }

void CreateAI::onEnable() { InstanceSlot<CreateAI>::current().instance.reset(this); }

void CreateAI::update() {
    if (humanTemplates.empty() || currentHumans >= maxHumans) return;
    const int pick = engine::random().range(0, static_cast<int>(humanTemplates.size()));
    CreateAIHuman(humanTemplates[static_cast<size_t>(pick)]);
}

bool CreateAI::CreateAIHuman(const std::string& humanTemplate) {
    return spawnNear(humanTemplate, transform().position() + randomInsideSphere(kSpawnRadius)) != nullptr;
}

engine::GameObject* CreateAI::spawnNear(const std::string& humanTemplate, const glm::vec3& samplePoint) {
    const std::optional<glm::vec3> at = engine::NavMesh::current().samplePosition(samplePoint, kSpawnRadius, navMeshAreaMask);
    if (!at) return nullptr;
    if (playerWithin(*at, kPlayerClearance)) return nullptr;
    // The limit is tested again because this method and CreateAIHuman are public and can be called
    // without passing through update.
    if (currentHumans >= maxHumans) return nullptr;
    engine::GameObject* human = engine::instantiate(humanTemplate, *at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // A template that cannot be made takes no slot, or the town would empty for good.
    if (human) ++currentHumans;
    return human;
}

void CreateAI::release() {
    // Stopping at zero keeps a surplus release from making the count negative, which would let in
    // more than maxHumans.
    if (currentHumans > 0) --currentHumans;
}

void CreateAI::reflect(engine::TypeBuilder<CreateAI>& b) {
    // The operation "CreateAIHuman" is bound to createOne, a wrapper that drops the bool result.
    b.field("maxHumans", &CreateAI::maxHumans)
        .field("humanTemplates", &CreateAI::humanTemplates)
        .field("currentHumans", &CreateAI::currentHumans)
        .field("navMeshAreaMask", &CreateAI::navMeshAreaMask)
        .field("player", &CreateAI::player)
        .op("CreateAIHuman", &CreateAI::createOne);
}

}  // namespace game

// The level-start operations the scene's LevelStart calls when the gameplay scene starts:
// keep the current level's content, start the chosen player at the level's spawn point,
// show the objective.
#include "game/flow/OV_GameController.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/media/AudioListener.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/Prefs.h"
#include "game/character/CameraRotate.h"
#include "game/flow/GameControllerLinks.h"
#include "engine/core/Shown.h"
#include "game/flow/OV_SaveData.h"
#include "game/flow/StoreKeys.h"

namespace game {

namespace {
const Level_Data* currentLevel(const std::vector<Level_Data>& levels) {
    const int32_t i = OV_SaveData::Instance().CurrentLevel;
    if (i < 0 || i >= static_cast<int32_t>(levels.size())) {
        engine::log::warn("OV_GameController: level {} is not in the level list ({} levels)", i, levels.size());
        return nullptr;
    }
    return &levels[static_cast<size_t>(i)];
}
// Closer than this to a spawn point, a parked vehicle stands on it.
constexpr float kSamePlace = 3.0f;
// Within this of the chosen vehicle's spawn point the character is left where it is.
constexpr float kShortWalk = 20.0f;

bool isPartOf(const engine::GameObject* o, const engine::GameObject* root) {
    for (; o; o = o->parent()) {
        if (o == root) return true;
    }
    return false;
}

// How high `object` stands over the first solid thing below it that is not part of it;
// 0 when there is nothing below.
float heightAboveGround(const engine::GameObject& object) {
    const glm::vec3 at = object.transform().position();
    float nearest = -1.0f;
    for (const engine::RaycastHit& hit : engine::Physics::raycastAll(at, glm::vec3(0.0f, -1.0f, 0.0f), 50.0f,
                                                                     engine::Physics::kDefaultRaycastLayers,
                                                                     engine::QueryTriggers::Ignore)) {
        if (!hit.collider || isPartOf(hit.collider->gameObject(), &object)) continue;
        if (nearest < 0.0f || hit.distance < nearest) nearest = hit.distance;
    }
    return std::max(nearest, 0.0f);
}

}  // namespace

void OV_GameController::ActiveLevel() {
    const Level_Data* level = currentLevel(levels);
    if (!level) return;
    auto& rt = engine::Runtime::current();
    for (const Level_Data& other : levels) {
        if (&other == level || !other.LevelObject || other.LevelObject == level->LevelObject) continue;
        rt.destroy(other.LevelObject.get());
    }
    engine::setShown(level->LevelObject, true);
    if (!level->isTimeBased) {
        isTimerEnabled = false;
        engine::setShown(Game_Elements.Timer, false);
    }
    LevelTime = static_cast<float>(level->countdownSeconds());
    engine::Time::setTimeScale(1.0f);
    rt.service<engine::AudioListener>().setPaused(false);
}

bool OV_GameController::playerUnlocked(size_t index) const {
    // The first entry is the mission truck: always there. An entry the scene gives no id
    // cannot be looked up and stays as the scene has it.
    if (index == 0 || index >= playerIDs.size()) return true;
    return engine::Prefs::getString(keys::unlockedPlayer.at(playerIDs[index])) == keys::purchased;
}

size_t OV_GameController::chosenPlayer() const {
    const int32_t stored = OV_SaveData::Instance().finalPlayer();
    if (stored >= 0 && static_cast<size_t>(stored) < players.size() && players[static_cast<size_t>(stored)] &&
        playerUnlocked(static_cast<size_t>(stored))) {
        return static_cast<size_t>(stored);
    }
    // A choice the store cannot back (an entry since locked, an index past the list)
    // falls back to the mission truck rather than to nothing.
    if (stored != 0) engine::log::info("OV_GameController: stored player {} is not playable here; starting with entry 0", stored);
    return 0;
}

void OV_GameController::ActivePlayer() {
    const Level_Data* level = currentLevel(levels);
    const size_t chosen = chosenPlayer();
    auto& rt = engine::Runtime::current();
    // The chosen entry starts at the level's spawn point; every other entry the player
    // has unlocked stays where the scene parked it, so the trucks are there for the
    // missions; the locked ones are not in the town.
    for (size_t i = 0; i < players.size(); ++i) {
        engine::GameObject* p = players[i].get();
        if (!p || i == chosen) continue;
        if (!playerUnlocked(i)) rt.destroy(p);
    }
    engine::GameObject* start = chosen < players.size() ? players[chosen].get() : nullptr;
    const engine::GameObject* spawn = level ? level->SpawnPoint.get() : nullptr;
    if (!start || !spawn) return;
    const glm::vec3 spawnAt = spawn->transform().position();
    // A vehicle of the player's parked on the spawn point (the mission truck has its own
    // place there on the first level) takes the place the chosen one leaves.
    engine::GameObject* displaced = nullptr;
    for (const engine::ObjRef& entry : players) {
        engine::GameObject* other = entry.get();
        if (!other || other == start || other->isDestroyed()) continue;
        const glm::vec3 d = other->transform().position() - spawnAt;
        if (d.x * d.x + d.z * d.z <= kSamePlace * kSamePlace) displaced = other;
    }
    // Spawn points mark the ground; each vehicle keeps the height it stands at over the
    // ground, or it would start half sunk into the road.
    const float lift = heightAboveGround(*start);
    const float displacedLift = displaced ? heightAboveGround(*displaced) : 0.0f;
    const glm::vec3 ground = start->transform().position() - glm::vec3(0.0f, lift, 0.0f);
    const glm::quat facing = start->transform().rotation();
    SetPlayerPosition(start, spawn);
    start->transform().setPosition(start->transform().position() + glm::vec3(0.0f, lift, 0.0f));
    if (displaced) displaced->transform().setPositionAndRotation(ground + glm::vec3(0.0f, displacedLift, 0.0f), facing);
    // The character starts within reach of it: where the scene put it when that is a
    // short walk from the spawn point, at its door otherwise.
    const gclinks::BodyParts parts = gclinks::partsOf(start);
    engine::GameObject* character = TPSCharacter.get();
    if (!parts.exits[0] || !character) return;
    const glm::vec3 c = character->transform().position() - spawnAt;
    if (c.x * c.x + c.z * c.z <= kShortWalk * kShortWalk) return;
    SetPlayerPosition(character, parts.exits[0]);
    // The view starts behind the character, looking the way the vehicle points.
    if (auto* orbit = TpsCam ? TpsCam->getComponent<CameraRotate>() : nullptr) {
        const glm::vec3 ahead = parts.exits[0]->transform().forward();
        orbit->LookAlong(glm::degrees(std::atan2(ahead.x, ahead.z)));
    }
}

void OV_GameController::activeLevelObjective() {
    const Level_Data* level = currentLevel(levels);
    if (!level || level->Objectives.empty()) return;
    if (introRunning_) {
        objectiveAfterIntro_ = true;
        return;
    }
    engine::setShown(Game_Elements.objectivePanel, true);
    if (Game_Elements.objectiveText) Game_Elements.objectiveText->setText(level->Objectives);
    ShowMB();
}

void OV_GameController::SetPlayerPosition(engine::GameObject* Player, const engine::GameObject* Position) {
    if (!Player || !Position) return;
    Player->transform().setPositionAndRotation(Position->transform().position(), Position->transform().rotation());
    if (auto* body = Player->getComponent<engine::Rigidbody>()) {
        // Moving the transform doesn't stop the body; leftover speed or spin would carry the
        // player away from the spawn point.
        body->setVelocity(glm::vec3(0.0f));
        body->setAngularVelocity(glm::vec3(0.0f));
    }
}

}  // namespace game

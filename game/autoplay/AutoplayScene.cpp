#include "game/autoplay/AutoplayScene.h"

#include "engine/core/GameObject.h"
#include "engine/vehicles/VehicleController.h"
#include "engine/vehicles/VehicleSceneManager.h"
#include "engine/world/character/ThirdPersonCharacter.h"
#include "game/flow/OV_GameController.h"

namespace game::autoplay {

OV_GameController* gc() { return OV_GameController::instance(); }

engine::VehicleController* drivenVehicle() { return engine::VehicleSceneManager::current().activePlayerVehicle(); }

engine::GameObject* character() { return gc() ? gc()->TPSCharacter.get() : nullptr; }

glm::vec3 cameraForward() {
    engine::GameObject* c = character();
    auto* walker = c ? c->getComponent<engine::ThirdPersonCharacter>() : nullptr;
    if (walker && walker->cameraObject) return walker->cameraObject->transform().forward();
    if (gc() && gc()->TpsCam) return gc()->TpsCam->transform().forward();
    return c ? c->transform().forward() : glm::vec3(0, 0, 1);
}

}  // namespace game::autoplay

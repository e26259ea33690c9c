/*
 * Reads the running scene for the autoplay: the controller, the driven vehicle, the walking
 * character, the view direction and a text dump of the UI. The lookups are made afresh on each
 * call, and character() is null while there is no controller.
 */
#include "game/autoplay/AutoplayScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/vehicles/VehicleController.h"
#include "engine/vehicles/VehicleSceneManager.h"
#include "engine/world/character/ThirdPersonCharacter.h"
#include "game/flow/OV_GameController.h"

namespace game::autoplay {

OV_GameController* gc() { return OV_GameController::instance(); }

engine::VehicleController* drivenVehicle() { return engine::VehicleSceneManager::current().activePlayerVehicle(); }

engine::GameObject* character() { return gc() ? gc()->TPSCharacter.get() : nullptr; }

// Falls back from the walker's own camera to TpsCam, then to the character's facing, and to +Z
// without a character.
glm::vec3 cameraForward() {
    engine::GameObject* c = character();
    auto* walker = c ? c->getComponent<engine::ThirdPersonCharacter>() : nullptr;
    if (walker && walker->cameraObject) return walker->cameraObject->transform().forward();
    if (gc() && gc()->TpsCam) return gc()->TpsCam->transform().forward();
    return c ? c->transform().forward() : glm::vec3(0, 0, 1);
}

namespace {
// An inactive object hides its whole subtree. The canvas itself, depth 0, is not printed; depths 1
// and 2 print everything active, depths 3 and 4 only buttons, and nothing deeper is visited.
void listShown(const engine::GameObject& o, int depth, std::string& out) {
    if (!o.activeSelf()) return;
    const auto* button = o.getComponent<engine::Button>();
    if (depth > 0 && (depth <= 2 || button)) out += " " + o.path() + (button ? "[button]" : "");
    if (depth >= 4) return;
    for (const auto& c : o.children()) listShown(*c, depth + 1, out);
}
}  // namespace

std::string describeScreen() {
    std::string out = "time scale " + std::to_string(engine::Time::timeScale()) + "; shown:";
    for (engine::Canvas* canvas : engine::Runtime::current().findObjectsOfType<engine::Canvas>()) {
        // Canvases with a parent are skipped, as one under a root canvas could be listed twice.
        if (canvas->gameObject()->parent() == nullptr) listShown(*canvas->gameObject(), 0, out);
    }
    return out;
}

}  // namespace game::autoplay

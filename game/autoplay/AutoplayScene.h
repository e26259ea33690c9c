#pragma once

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
class VehicleController;
}  // namespace engine

namespace game {

class OV_GameController;

// Where the autoplay looks in the running gameplay scene.
namespace autoplay {

OV_GameController* gc();
// The vehicle the player drives now, if any.
engine::VehicleController* drivenVehicle();
engine::GameObject* character();
// Where the player's camera looks while on foot: walking axes are relative to it.
glm::vec3 cameraForward();

}  // namespace autoplay
}  // namespace game

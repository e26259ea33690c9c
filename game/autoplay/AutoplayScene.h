#pragma once

#include <string>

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
// What is on screen now, for a failed run's log: the time scale and the shown UI
// panels and buttons, so a stuck stage says what the player would have seen.
std::string describeScreen();

}  // namespace autoplay
}  // namespace game

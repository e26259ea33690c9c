#pragma once

#include <string_view>

#include <glm/vec3.hpp>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

// What the autoplay can do that a player can: look at what is on screen, click buttons
// and hold the movement axes. Nothing here moves an object or calls game code directly.
namespace autoplay {

// A shown, usable button on the object, clicked. False when there is none to click.
bool click(engine::GameObject* buttonObject);
bool click(engine::Button* button);
// The first shown, usable button in the running scenes whose click runs `method`
// ("Type.Operation"), clicked.
bool clickBoundTo(std::string_view method);
// Like clickBoundTo, but only a button whose click does nothing else: the "later" of a
// pop-up rather than its "rate now", which also opens a page.
bool clickBoundOnlyTo(std::string_view method);
// A shown, usable button that takes the shown `panel` down (its click hides the panel,
// as a back or close control does), clicked.
bool clickClose(const engine::GameObject* panel);
bool shown(const engine::GameObject* object);

void holdAxes(float vertical, float horizontal);
void releaseAxes();

glm::vec3 positionOf(const engine::GameObject* object);

}  // namespace autoplay
}  // namespace game

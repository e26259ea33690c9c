#pragma once

namespace engine {
class GameObject;
}

namespace game {

// A pedestrian the player walks or drives into waits (its agent may walk nowhere) and
// walks on again once the player has passed. The character and the vehicles share it.
void stopPedestrian(engine::GameObject& human);
void releasePedestrian(engine::GameObject& human);

}  // namespace game

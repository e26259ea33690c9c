#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

// A parking-spot marking: each marking of a row shows its own frame of the pattern,
// picked by its place among its siblings, and its animation runs at `speed`.
class ParkingSpot : public engine::Component {
public:
    std::vector<glm::vec2> textures;
    float speed = 1.0f;

    void start() override;

    static void reflect(engine::TypeBuilder<ParkingSpot>& b);
};

}  // namespace game

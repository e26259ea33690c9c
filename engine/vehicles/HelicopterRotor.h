#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {

class HelicopterController;

// Spins its object about a local axis as fast as the helicopter's engine power says:
// `maxSpeed` degrees per second at full power. Without a controller set it looks for
// one on its parents.
class HelicopterRotor : public Component {
public:
    Ref<HelicopterController> controller;
    glm::vec3 axis{0.0f, 1.0f, 0.0f};
    float maxSpeed = 1800.0f;

    void start() override;
    void update() override;

    static void reflect(TypeBuilder<HelicopterRotor>& b);
};

}  // namespace engine

#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {

// Turns its object steadily about a local axis, `degreesPerSecond` of game time (a
// negative rate turns the other way): a showroom turntable, a sign on a pole.
class Spinner : public Component {
public:
    glm::vec3 axis{0.0f, 1.0f, 0.0f};
    float degreesPerSecond = 12.0f;

    // How far the object has turned about the axis since it started, in [0, 360),
    // read from its rotation.
    float angle() const;

    void start() override;
    void update() override;

    static void reflect(TypeBuilder<Spinner>& b);

private:
    glm::quat startRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine

#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {

class HelicopterController;
class MeshRenderer;

// Spins its object about a local axis as fast as the helicopter's engine power says:
// `maxSpeed` degrees per second at full power. Without a controller set it looks for
// one on its parents. At speed the eye sees a blur rather than blades: the optional
// `blur` (a disc spinning with the blades) fades in with the power, to `blurOpacity`
// at full power, and out again when the rotor stops.
class HelicopterRotor : public Component {
public:
    Ref<HelicopterController> controller;
    glm::vec3 axis{0.0f, 1.0f, 0.0f};
    float maxSpeed = 1800.0f;
    Ref<MeshRenderer> blur;
    float blurOpacity = 0.35f;

    void start() override;
    void update() override;
    void onDisable() override { showBlur(0.0f); }

    static void reflect(TypeBuilder<HelicopterRotor>& b);

private:
    void showBlur(float power) const;
};

}  // namespace engine

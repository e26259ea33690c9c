#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {
class MeshRenderer;
}

namespace game {

// A direction arrow that seems to flow: it steps through its frames, one every
// `TextureChangeSpeed` seconds. A frame is a placement of the renderer's arrow pattern
// (its texture offset), which is what a texture of the strip amounts to here.
class Arrow : public engine::Component {
public:
    std::vector<glm::vec2> ArrowTextures;
    float TextureChangeSpeed = 1.0f;

    int currentNumber() const { return currentNumber_; }

    void start() override;
    void ChangeTexture();

    static void reflect(engine::TypeBuilder<Arrow>& b);

private:
    int currentNumber_ = 0;
    engine::Ref<engine::MeshRenderer> renderer_;
};

}  // namespace game

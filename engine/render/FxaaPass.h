#pragma once

#include <memory>

#include <glm/vec2.hpp>

namespace engine {

class OffscreenPicture;
class ShaderProgram;

// Smooths the edges of the world's picture after it is drawn offscreen at the window's
// size: the picture is filtered into the window's framebuffer (FXAA: each pixel on a
// contrasty edge is blended along the edge with its neighbours), so what is drawn on
// top, the UI, stays sharp. Needs a current GL 3.3 core context for its whole life.
class FxaaPass {
public:
    FxaaPass();
    ~FxaaPass();
    FxaaPass(const FxaaPass&) = delete;
    FxaaPass& operator=(const FxaaPass&) = delete;

    // Filters `picture` into the window's framebuffer and leaves that bound, its own
    // contents (depth included) untouched outside the colour written.
    void resolve(const OffscreenPicture& picture);

private:
    std::unique_ptr<ShaderProgram> filter_;
    unsigned vao_ = 0;
};

}  // namespace engine

#pragma once

#include <memory>

#include <glm/vec2.hpp>

namespace engine {

class ShaderProgram;

// Smooths the edges of the world's picture after it is drawn: the world goes into an
// offscreen colour target the size of the window, which is then filtered into the
// window's framebuffer (FXAA: each pixel on a contrasty edge is blended along the edge
// with its neighbours), so what is drawn on top, the UI, stays sharp. Needs a current
// GL 3.3 core context for its whole life.
class FxaaPass {
public:
    FxaaPass();
    ~FxaaPass();
    FxaaPass(const FxaaPass&) = delete;
    FxaaPass& operator=(const FxaaPass&) = delete;

    // Binds the offscreen target, made or remade at `size`, with its colour and depth
    // cleared to `clear`.
    void begin(glm::ivec2 size, const float clear[3]);
    // Filters the target into the window's framebuffer and leaves that bound, its own
    // contents (depth included) untouched outside the colour written.
    void resolve();

private:
    void resize(glm::ivec2 size);

    std::unique_ptr<ShaderProgram> filter_;
    unsigned fbo_ = 0, color_ = 0, depth_ = 0, vao_ = 0;
    glm::ivec2 size_{0, 0};
};

}  // namespace engine

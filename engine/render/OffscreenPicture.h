#pragma once

#include <glm/vec2.hpp>

namespace engine {

// A colour and depth target the world is drawn into instead of the window, when its
// picture is filtered or drawn at fewer pixels than the window has; the UI is drawn
// on the window afterwards, so it stays sharp. Needs a current GL 3.3 core context
// for its whole life.
class OffscreenPicture {
public:
    OffscreenPicture();
    ~OffscreenPicture();
    OffscreenPicture(const OffscreenPicture&) = delete;
    OffscreenPicture& operator=(const OffscreenPicture&) = delete;

    // Binds the target, made or remade at `size`, with its colour and depth cleared to
    // `clear`. Throws when the driver refuses the target.
    void begin(glm::ivec2 size, const float clear[3]);
    // Stretches the picture over the window's framebuffer of `window` pixels, each
    // picture pixel a block of window pixels (hard edges, no blur), and leaves that
    // framebuffer bound.
    void stretchTo(glm::ivec2 window) const;

    glm::ivec2 size() const { return size_; }
    unsigned colorTexture() const { return color_; }

private:
    void resize(glm::ivec2 size);

    unsigned fbo_ = 0, color_ = 0, depth_ = 0;
    glm::ivec2 size_{0, 0};
};

}  // namespace engine

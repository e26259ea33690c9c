#pragma once

#include <glm/vec2.hpp>

namespace engine {

// An axis-aligned rectangle in reference-layout pixels. The origin is the bottom-left
// corner of the canvas and +Y points up, matching the world's +Y up, so an anchor of
// (0, 0) is the bottom-left corner; a renderer with a top-left origin flips Y once
// (top = canvasHeight - max().y).
struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};

    glm::vec2 max() const { return min + size; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine

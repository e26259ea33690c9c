#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/Rect.h"

namespace engine {

// How a canvas laid out for a reference resolution (1920×1080) fills a window: one
// uniform scale, halfway (in log terms) between matching the width and matching the
// height, so a wider or taller window neither crops nor squashes the HUD. The canvas
// area, in reference units, then has the window's shape, and anchors spread to its
// edges.
class CanvasScaler {
public:
    CanvasScaler(glm::vec2 referenceResolution, glm::vec2 windowPixels);

    float scale() const { return scale_; }
    // The canvas in reference units, origin at its bottom-left corner.
    Rect area() const { return Rect{glm::vec2(0.0f), windowPixels_ / scale_}; }
    // A layout rectangle (bottom-left origin) as window pixels, top-left origin.
    glm::vec2 topLeft(const Rect& r) const;
    glm::vec2 bottomRight(const Rect& r) const;
    // A window pixel (top-left origin) as a point of the layout.
    glm::vec2 toLayout(glm::vec2 windowPixel) const;

private:
    glm::vec2 windowPixels_;
    float scale_;
};

}  // namespace engine

/*
 * Computes one scale from the window and reference sizes, then converts between layout units (y
 * up) and window pixels (y down).
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace engine {

// At least one pixel per axis keeps the logarithms finite and the scale above zero for the later
// divisions.
CanvasScaler::CanvasScaler(glm::vec2 reference, glm::vec2 window) : windowPixels_(glm::max(window, glm::vec2(1.0f))) {
    const glm::vec2 ref = glm::max(reference, glm::vec2(1.0f));
    const float byWidth = std::log2(windowPixels_.x / ref.x);
    const float byHeight = std::log2(windowPixels_.y / ref.y);
    // Averaging logs gives the geometric mean: 3840×1080 against 1920×1080 averages 1 and 0, so
    // the scale is 2^0.5, about 1.41.
    scale_ = std::exp2((byWidth + byHeight) * 0.5f);
}

glm::vec2 CanvasScaler::topLeft(const Rect& r) const {
    // Flipping y makes the layout's upper edge the smaller pixel y.
    return {r.min.x * scale_, windowPixels_.y - r.max().y * scale_};
}

glm::vec2 CanvasScaler::bottomRight(const Rect& r) const {
    return {r.max().x * scale_, windowPixels_.y - r.min.y * scale_};
}

glm::vec2 CanvasScaler::toLayout(glm::vec2 p) const { return {p.x / scale_, (windowPixels_.y - p.y) / scale_}; }

}  // namespace engine

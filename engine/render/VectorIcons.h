#pragma once

#include <glm/vec4.hpp>

#include "engine/ui/SpriteShape.h"

struct ImDrawList;
struct ImFont;
struct ImVec2;

namespace engine {

// The small icons among the built-in shapes (a coin, a gem, a video), drawn from vector shapes
// in their own colours times `tint`, as large as fits the square centred in the box
// from `min` to `max`. `font` draws the marks on them. False for a shape that is not
// an icon (boxes and discs), which draws nothing.
bool drawVectorIcon(ImDrawList& list, SpriteShape shape, ImVec2 min, ImVec2 max, glm::vec4 tint, ImFont* font);

}  // namespace engine

#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The pictures the UI draws without any artwork: boxes, discs and a few small icons
// drawn as vector shapes, each known by a sprite name. An empty name is the plain box.
enum class SpriteShape { Box, Rounded, Circle, Coin, Gem, Video };

// The shape a sprite name stands for; nothing for any other name.
std::optional<SpriteShape> builtInShape(std::string_view name);

}  // namespace engine

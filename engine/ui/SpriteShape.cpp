#include "engine/ui/SpriteShape.h"

#include <array>
#include <utility>

namespace engine {

std::optional<SpriteShape> builtInShape(std::string_view name) {
    // "UISprite" and "Knob" are the names scenes written for other engines use for the
    // rounded panel and the round handle.
    static constexpr std::array<std::pair<std::string_view, SpriteShape>, 8> kNames{{
        {"", SpriteShape::Box},
        {"Rounded", SpriteShape::Rounded},
        {"UISprite", SpriteShape::Rounded},
        {"Circle", SpriteShape::Circle},
        {"Knob", SpriteShape::Circle},
        {"Coin", SpriteShape::Coin},
        {"Gem", SpriteShape::Gem},
        {"Video", SpriteShape::Video},
    }};
    for (const auto& [n, shape] : kNames) {
        if (n == name) return shape;
    }
    return std::nullopt;
}

}  // namespace engine

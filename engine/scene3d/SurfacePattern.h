#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/TypeDesc.h"

namespace engine {

// Procedural surface markings drawn over a material's colour, so the repository needs
// no image files. A material's texture offset slides the pattern along the surface:
// that is how route arrows crawl and tank tracks roll.
enum class SurfacePattern : int32_t { None, Arrows, Stripes, Checker, Windows, Bricks, RoadLines };

template <>
struct EnumNames<SurfacePattern> {
    static std::vector<std::string> names() {
        return {"None", "Arrows", "Stripes", "Checker", "Windows", "Bricks", "RoadLines"};
    }
};

}  // namespace engine

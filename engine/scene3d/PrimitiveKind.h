#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/TypeDesc.h"

namespace engine {

// The shapes every mesh of the game is built from. Each is a unit shape centred on
// its object (a plane lies in XZ facing +Y; a wedge's slope rises towards +Z), so an
// object's scale gives its size in metres.
enum class PrimitiveKind : int32_t { Box, Cylinder, Sphere, Capsule, Plane, Wedge };

template <>
struct EnumNames<PrimitiveKind> {
    static std::vector<std::string> names() { return {"Box", "Cylinder", "Sphere", "Capsule", "Plane", "Wedge"}; }
};

}  // namespace engine

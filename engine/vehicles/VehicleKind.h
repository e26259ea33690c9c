#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/TypeDesc.h"

namespace engine {

// The ready tunings of the vehicle controller. Custom keeps whatever the scene wrote.
enum class VehicleKind : int32_t { Custom, Car, Truck, Tank, Quad };

template <>
struct EnumNames<VehicleKind> {
    static std::vector<std::string> names() { return {"Custom", "Car", "Truck", "Tank", "Quad"}; }
};

}  // namespace engine

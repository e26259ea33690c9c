#pragma once

#include <cstdint>

namespace engine {

// Bits of Rigidbody::constraints: world axes along or about which the body may not move.
// The numbers are those scene files carry.
namespace RigidbodyConstraints {
constexpr int32_t None = 0;
constexpr int32_t FreezePositionX = 1 << 1;
constexpr int32_t FreezePositionY = 1 << 2;
constexpr int32_t FreezePositionZ = 1 << 3;
constexpr int32_t FreezeRotationX = 1 << 4;
constexpr int32_t FreezeRotationY = 1 << 5;
constexpr int32_t FreezeRotationZ = 1 << 6;
constexpr int32_t FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ;
constexpr int32_t FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ;
constexpr int32_t FreezeAll = FreezePosition | FreezeRotation;
}  // namespace RigidbodyConstraints

}  // namespace engine

#pragma once

#include <cstdint>

namespace engine {

// How a force or torque handed to a rigid body is read. Force (newtons) and
// Acceleration (m/s², mass ignored) act over the next physics step; Impulse (N·s) and
// VelocityChange (m/s, mass ignored) change the velocity at once.
enum class ForceMode : int32_t { Force, Acceleration, Impulse, VelocityChange };

}  // namespace engine

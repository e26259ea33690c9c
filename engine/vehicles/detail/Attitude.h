#pragma once

#include <glm/vec3.hpp>

namespace engine {
class Rigidbody;
}

namespace engine::detail {

// Holds a body at a wanted nose-down pitch and right-hand bank (degrees) and turns it at
// a wanted yaw rate (degrees per second, positive to the right), by steering its spin
// towards what closes the gap in about 1/`response` seconds. Used by the machines that
// keep themselves level: the helicopter, the motorbike and the hovercraft.
void steerAttitude(Rigidbody& body, float pitchDegrees, float bankDegrees, float yawRate, float response, float dt);

// Only the bank (the wheels and suspension keep the pitch), or only the turn rate.
void steerBank(Rigidbody& body, float bankDegrees, float response, float dt);
void steerYawRate(Rigidbody& body, float yawRate, float response, float dt);

// The body's current nose-down pitch and right-hand bank, degrees.
float pitchOf(const Rigidbody& body);
float bankOf(const Rigidbody& body);

}  // namespace engine::detail

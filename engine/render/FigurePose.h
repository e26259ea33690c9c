#pragma once

#include <string_view>

#include <glm/gtc/quaternion.hpp>

namespace engine {

// How a figure's limbs move in the states its animator plays ("walking", "running",
// "bid", "pointing", "claps", "winner", "defeat", "throwing"; case does not matter),
// `seconds` into the state. Parts are known by name: ArmL/ArmR and LegL/LegR turn at
// the shoulder and hip, Head at the neck, a pet's LegFrontL… and Tail likewise. A part
// or state without motion gets no turn (the identity).
glm::quat limbRotation(std::string_view state, std::string_view part, float seconds);

// Whether a state moves any limb at all (so the renderer can skip the rest).
bool stateMovesLimbs(std::string_view state);

}  // namespace engine

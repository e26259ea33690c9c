#pragma once

#include <cstdint>

namespace engine {

// Whether a ray cast or overlap query reports trigger colliders. UseGlobal follows
// Physics::queriesHitTriggers (on unless the game turns it off).
enum class QueryTriggers : int32_t { UseGlobal, Ignore, Collide };

}  // namespace engine

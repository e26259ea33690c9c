#pragma once

namespace engine {
// Adds the physics components (rigid body, colliders, constant force) to the registry.
// Calling it again does nothing.
void registerPhysicsTypes();
}  // namespace engine

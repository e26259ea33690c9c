#pragma once

namespace engine::detail {

struct ColliderRec;
struct RigidRec;

// What a Bullet collision object stands for; its user pointer points at one of these.
// A rigid body's compound has `rigid` only (its parts are found by child shape); a
// collider with an object of its own has `collider`, and `rigid` too when it is a
// trigger riding on a body.
struct ObjectLink {
    ColliderRec* collider = nullptr;
    RigidRec* rigid = nullptr;
};

}  // namespace engine::detail

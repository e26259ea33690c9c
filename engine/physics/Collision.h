#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// One point where two colliders touch, as seen by the receiving side: `normal` points
// out of the other collider toward this one.
struct ContactPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float separation = 0.0f;  // negative while the colliders overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What a component hears about a contact with another collider. The pointers are valid
// for the duration of the callback only; keep a Ref to hold on to anything.
struct Collision {
    Collider* collider = nullptr;       // the other collider
    GameObject* gameObject = nullptr;   // the other rigid body's object, else the other collider's
    Rigidbody* rigidbody = nullptr;     // the other collider's rigid body; null for static colliders
    std::vector<ContactPoint> contacts; // empty on exit
    glm::vec3 relativeVelocity{0.0f};   // the other's velocity minus this side's, just before the contact
};

}  // namespace engine

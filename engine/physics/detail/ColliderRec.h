#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/detail/ObjectLink.h"
#include "engine/physics/detail/Pose.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace engine::detail {

class WorldImpl;
struct RigidRec;

// The physics world's record of one registered collider.
struct ColliderRec {
    Collider* collider = nullptr;
    uint64_t id = 0;              // the collider's object id, for ordered pair keys
    WorldImpl* world = nullptr;
    RigidRec* rigid = nullptr;    // the body it moves with; null when static
    bool inCompound = false;      // a solid part of rigid's compound shape
    int childIndex = -1;          // its place in that compound
    std::shared_ptr<btCollisionShape> shape;  // null when the geometry is empty
    std::unique_ptr<btRigidBody> object;      // own Bullet object: static, or a trigger riding on a body
    ObjectLink link;
    int layer = 0;
    bool trigger = false;
    bool dirty = true;            // shape or role must be rebuilt at the next flush
    uint64_t seenVersion = 0;     // the object's transform version when last read
    bool kinematicMoved = false;  // a static collider code has moved at least once
    bool warnedEmpty = false;
    glm::vec3 scale{1.0f};
    glm::vec3 offset{0.0f};  // the shape's centre in its object's frame, scaled
    float volume = 0.0f;
    // Own object: the world pose of the collider's game object when last placed.
    // Compound part: the game object's pose relative to the body's object.
    Pose pose;
    // The collider's object and its ancestors when built, to notice reparenting.
    std::vector<const GameObject*> chain;
};

}  // namespace engine::detail

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/detail/ObjectLink.h"
#include "engine/physics/detail/Pose.h"

namespace engine {
class Rigidbody;
}

namespace engine::detail {

struct ColliderRec;

// The physics world's record of one registered rigid body. The Bullet body is made once
// and kept for the record's whole life (vehicles hold on to it); rebuilding swaps its
// compound shape.
struct RigidRec {
    Rigidbody* rb = nullptr;
    std::unique_ptr<btRigidBody> body;
    std::shared_ptr<btCompoundShape> compound;
    // The parts' shapes, alive as long as the compound refers to them.
    std::vector<std::shared_ptr<btCollisionShape>> parts;
    std::vector<ColliderRec*> children;  // solid colliders forming the compound
    ObjectLink link;
    glm::vec3 com{0.0f};     // centre of mass in the body object's frame
    Pose pose;               // the body object's pose when last placed or written
    glm::vec3 scale{1.0f};
    glm::vec3 preStepVelocity{0.0f};
    int depth = 0;           // ancestors of the body's object, for parent-first writing
    bool kinematic = false;  // as built
    bool dirty = true;       // compound or mass properties must be rebuilt
    uint64_t seenVersion = 0;  // the body object's transform version when last read
};

}  // namespace engine::detail

#pragma once

// Engine-internal access to the Bullet world behind PhysicsWorld, for engine modules
// that build on it (vehicles, traffic). Game code never includes this: it is the only
// way Bullet types leak out of engine/physics.

#include <btBulletDynamicsCommon.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine::detail {

struct PhysicsAccess {
    static WorldImpl& impl(PhysicsWorld& w) { return *w.impl_; }
    static btDiscreteDynamicsWorld& dynamicsWorld(PhysicsWorld& w) { return w.impl_->dynamics(); }

    // The Bullet body of a registered Rigidbody, built if it was pending; null while the
    // component is disabled or its object hidden. The pointer stays the same for as long
    // as the component stays enabled and shown, so an action (a raycast vehicle) may keep
    // it; such an action must be taken out of the world in the owner's onDisable.
    static btRigidBody* nativeBody(Rigidbody& rb) {
        RigidRec* rr = rb.live();
        return rr ? rr->body.get() : nullptr;
    }

    // The collider a ray or contact hit; `childIndex` is the part index Bullet reports
    // for compound shapes (ignored for other objects). Null for objects the engine did
    // not make.
    static Collider* colliderOf(const btCollisionObject* object, int childIndex) {
        ColliderRec* rec = WorldImpl::resolve(object, childIndex);
        return rec ? rec->collider : nullptr;
    }
    static Rigidbody* rigidbodyOf(const btCollisionObject* object) {
        const ObjectLink* link = WorldImpl::linkOf(object);
        return link && link->rigid ? link->rigid->rb : nullptr;
    }
};

}  // namespace engine::detail

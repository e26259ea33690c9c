/*
 * Registers the module's component types by hand under fixed names, once per process, so a new
 * component needs its own line in the list.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/core/Registry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/LineOfSight.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void registerPhysicsTypes() {
    static bool done = false;
    if (done) return;
    // Set before the adds, so a call made while they are still running returns at once.
    done = true;
    auto& r = Registry::instance();
    r.addComponent<Rigidbody>("Rigidbody");
    r.addComponent<BoxCollider>("BoxCollider");
    r.addComponent<SphereCollider>("SphereCollider");
    r.addComponent<CapsuleCollider>("CapsuleCollider");
    r.addComponent<MeshCollider>("MeshCollider");
    r.addComponent<ConstantForce>("ConstantForce");
    r.addComponent<LineOfSight>("LineOfSight");
}

}  // namespace engine

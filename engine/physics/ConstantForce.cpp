/*
 * Feeds four stored vectors to the Rigidbody on the same object at each fixed update, and does
 * nothing when there is none.
 */
#include "engine/physics/ConstantForce.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void ConstantForce::fixedUpdate() {
    Rigidbody* rb = getComponent<Rigidbody>();
    if (!rb) return;
    // Zero vectors are skipped because each add call wakes a dynamic body, which would keep a
    // resting one from sleeping.
    if (force != glm::vec3(0.0f)) rb->addForce(force);
    if (relativeForce != glm::vec3(0.0f)) rb->addRelativeForce(relativeForce);
    if (torque != glm::vec3(0.0f)) rb->addTorque(torque);
    if (relativeTorque != glm::vec3(0.0f)) rb->addRelativeTorque(relativeTorque);
}

void ConstantForce::reflect(TypeBuilder<ConstantForce>& b) {
    b.field("force", &ConstantForce::force)
        .field("relativeForce", &ConstantForce::relativeForce)
        .field("torque", &ConstantForce::torque)
        .field("relativeTorque", &ConstantForce::relativeTorque);
}

}  // namespace engine

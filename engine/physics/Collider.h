#pragma once

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
namespace detail {
class WorldImpl;
struct ColliderRec;
}  // namespace detail

// Base of the collider components. A collider takes part in physics while it is
// enabled and its object is shown. It moves with the nearest Rigidbody on its object or
// a parent; without one it is static, and when code moves its transform the collider
// follows at the next physics step. A trigger collider is passed through and reports
// onTriggerEnter/onTriggerExit instead of contacts.
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);
    // Surface material: friction (0 slides freely) and bounciness (0 to 1). The friction of
    // two touching colliders multiplies.
    float friction() const { return friction_; }
    void setFriction(float friction);
    float bounciness() const { return bounciness_; }
    void setBounciness(float bounciness);

    // The rigid body this collider moves with, or null when it is static.
    Rigidbody* attachedRigidbody() const;
    // The world box around the collider as the physics world last placed it; a box of
    // zero size at the object's position while it takes no part in physics.
    Bounds bounds() const;

    // The geometry to build, in the object's local frame.
    virtual ColliderShape shape() const = 0;

    void onEnable() override;
    void onDisable() override;

protected:
    // Subclasses call this when their geometry changes; the shape is rebuilt before the
    // next step or query.
    void shapeChanged();

    template <class T>
    static void reflectCommon(TypeBuilder<T>& b) {
        b.property("enabled", &Component::enabled, &Component::setEnabled)
            .property("isTrigger", &Collider::isTrigger, &Collider::setIsTrigger)
            .property("friction", &Collider::friction, &Collider::setFriction)
            .property("bounciness", &Collider::bounciness, &Collider::setBounciness);
    }

private:
    friend class detail::WorldImpl;
    bool isTrigger_ = false;
    float friction_ = 0.6f;
    float bounciness_ = 0.0f;
    PhysicsWorld* world_ = nullptr;     // set while registered
    detail::ColliderRec* rec_ = nullptr;
};

}  // namespace engine

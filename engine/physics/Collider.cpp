/*
 * Ties a collider to the physics world: enabling registers it, disabling removes it, and setters
 * in between pass their changes on. A non-null world_ doubles as the "registered" flag, so a
 * setter called while it is null only stores its value.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

Collider::~Collider() {
    // Components always hear onDisable before they go; this covers a tree freed some
    // other way, without callbacks into a half-destroyed scene.
    if (world_) world_->impl_->removeCollider(*this, false);
}

void Collider::onEnable() {
    world_ = &Runtime::current().service<PhysicsWorld>();
    world_->impl_->addCollider(*this);
}

void Collider::onDisable() {
    if (!world_) return;
    // world_ is cleared before the removal, so code reached from there sees this collider as
    // unregistered and the destructor will not remove it again.
    PhysicsWorld* w = world_;
    world_ = nullptr;
    w->impl_->removeCollider(*this);
}

void Collider::shapeChanged() {
    if (world_) world_->impl_->colliderChanged(*this);
}

void Collider::setIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    shapeChanged();
}

void Collider::setFriction(float friction) {
    friction_ = friction < 0.0f ? 0.0f : friction;
    if (world_) world_->impl_->materialChanged(*this);
}

void Collider::setBounciness(float bounciness) {
    bounciness_ = bounciness < 0.0f ? 0.0f : (bounciness > 1.0f ? 1.0f : bounciness);
    if (world_) world_->impl_->materialChanged(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    for (const GameObject* o = gameObject(); o; o = o->parent()) {
        for (const auto& c : o->components()) {
            auto* rb = dynamic_cast<Rigidbody*>(c.get());
            // A disabled body does not end the search; the walk goes on towards the root.
            if (rb && rb->isActiveAndEnabled()) return rb;
        }
    }
    return nullptr;
}

Bounds Collider::bounds() const {
    Bounds b;
    b.min = b.max = gameObject() ? gameObject()->transform().position() : glm::vec3(0.0f);
    if (!world_ || !rec_) return b;
    world_->impl_->flush();
    // rec_ is read after flush(), so the box reflects the record as pending changes left it.
    const detail::ColliderRec* rec = rec_;
    if (!rec || !rec->shape) return b;
    btTransform t;
    if (rec->object) {
        t = rec->object->getWorldTransform();
    } else if (rec->inCompound && rec->childIndex >= 0) {
        // A compound child is placed relative to its body: an unrotated body at (0, 5, 0) with a
        // child at (1, 0, 0) gives (1, 5, 0).
        t = rec->rigid->body->getWorldTransform() * rec->rigid->compound->getChildTransform(rec->childIndex);
    } else {
        return b;
    }
    btVector3 lo, hi;
    rec->shape->getAabb(t, lo, hi);
    b.min = detail::toGlm(lo);
    b.max = detail::toGlm(hi);
    return b;
}

}  // namespace engine

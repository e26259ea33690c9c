#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/WorldImpl.h"

// Contact and trigger callbacks. Touching pairs are read from Bullet's manifolds after
// each step and compared with the pairs of the step before; the differences are sent
// from that collected list. Everything sent is held by Ref, and a pair is looked up
// again before each send, because any callback may hide, disable or destroy anything.

namespace engine::detail {

namespace {

bool hears(const Component* c) {
    return c && !c->isDestroyed() && c->gameObject() && c->gameObject()->activeInHierarchy();
}


struct Touch {
    Ref<Collider> a, b;  // a has the lower id
    bool trigger = false;
    std::vector<ContactPoint> contactsForA;  // normals from b toward a
    glm::vec3 velocityA{0.0f}, velocityB{0.0f};
};

glm::vec3 velocityBefore(const ColliderRec& r) {
    if (!r.rigid) return glm::vec3(0.0f);
    // A kinematic body's velocity is derived during the step from how far code moved it.
    if (r.rigid->kinematic) return toGlm(r.rigid->body->getLinearVelocity());
    return r.rigid->preStepVelocity;
}

}  // namespace

glm::vec3 WorldImpl::velocityNow(const Collider& c) {
    const ColliderRec* r = c.rec_;
    return r && r->rigid ? toGlm(r->rigid->body->getLinearVelocity()) : glm::vec3(0.0f);
}

std::vector<Ref<Component>> WorldImpl::recipients(Collider& c) {
    // Disabled components hear contacts too, so a switched-off script can switch itself
    // back on when something arrives; hidden objects hear nothing.
    std::vector<Ref<Component>> out;
    GameObject* o = c.gameObject();
    if (!o) return out;
    for (const auto& comp : o->components()) out.emplace_back(comp.get());
    Rigidbody* rb = c.attachedRigidbody();
    if (rb && rb->gameObject() != o) {
        for (const auto& comp : rb->gameObject()->components()) out.emplace_back(comp.get());
    }
    return out;
}

Collision WorldImpl::describe(Collider& other, std::vector<ContactPoint> contacts) {
    Collision col;
    col.collider = &other;
    col.rigidbody = other.attachedRigidbody();
    col.gameObject = col.rigidbody ? col.rigidbody->gameObject() : other.gameObject();
    col.contacts = std::move(contacts);
    return col;
}

std::vector<WorldImpl::PairState> WorldImpl::takePairs(uint64_t colliderId) {
    std::vector<PairState> ended;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->first.a == colliderId || it->first.b == colliderId) {
            if (entering_ && *entering_ == it->first) {
                heldExits_.push_back(it->second);
            } else if (it->second.heardA || it->second.heardB) {
                ended.push_back(it->second);
            }
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    return ended;
}

void WorldImpl::collectAndDispatch() {
    // A pair already touching needs no more than its key; only pairs that start touching
    // this step have their contacts and velocities gathered, as only their enter is sent.
    stillTouching_.clear();
    std::map<PairKey, Touch> entering;
    const int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            ColliderRec* r0 = resolve(m->getBody0(), pt.m_index0);
            ColliderRec* r1 = resolve(m->getBody1(), pt.m_index1);
            if (!r0 || !r1 || r0 == r1) continue;
            const bool zeroFirst = r0->id < r1->id;
            ColliderRec* a = zeroFirst ? r0 : r1;
            ColliderRec* b = zeroFirst ? r1 : r0;
            const PairKey key{a->id, b->id};
            if (pairs_.count(key)) {
                stillTouching_.push_back(key);
                continue;
            }
            Touch& t = entering[key];
            if (!t.a) {
                t.a = a->collider;
                t.b = b->collider;
                t.trigger = a->trigger || b->trigger;
                t.velocityA = velocityBefore(*a);
                t.velocityB = velocityBefore(*b);
            }
            if (t.trigger) continue;
            ContactPoint cp;
            cp.point = toGlm((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            // Bullet's normal points from body 1 toward body 0.
            const glm::vec3 normal = toGlm(pt.m_normalWorldOnB);
            cp.normal = zeroFirst ? normal : -normal;
            cp.separation = pt.getDistance();
            cp.thisCollider = a->collider;
            cp.otherCollider = b->collider;
            t.contactsForA.push_back(cp);
        }
    }
    std::sort(stillTouching_.begin(), stillTouching_.end());

    std::vector<PairState> exits;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (std::binary_search(stillTouching_.begin(), stillTouching_.end(), it->first)) {
            ++it;
            continue;
        }
        if (it->second.heardA || it->second.heardB) exits.push_back(it->second);
        it = pairs_.erase(it);
    }
    std::vector<PairKey> enters;
    for (const auto& [key, t] : entering) {
        PairState s;
        s.a = t.a;
        s.b = t.b;
        s.trigger = t.trigger;
        pairs_.emplace(key, s);
        enters.push_back(key);
    }
    // Leaving comes before arriving, so moving from one zone into the next reads in order.
    for (const PairState& p : exits) sendExit(p);
    for (const PairKey& key : enters) {
        sendEnter(key, entering[key].contactsForA, entering[key].velocityB - entering[key].velocityA);
        // An exit for this pair raised by its own enter's callbacks waits until every
        // recipient has heard the enter.
        entering_.reset();
        std::vector<PairState> held = std::move(heldExits_);
        heldExits_.clear();
        for (const PairState& p : held) sendExit(p);
    }
}

void WorldImpl::sendEnter(const PairKey& key, const std::vector<ContactPoint>& contactsForA,
                          const glm::vec3& relativeForA) {
    auto it = pairs_.find(key);
    if (it == pairs_.end() || it->second.dispatched) return;  // a callback ended it already
    PairState& state = it->second;
    state.dispatched = true;
    state.heardA = true;
    const Ref<Collider> refA = state.a, refB = state.b;
    const bool trigger = state.trigger;
    Collider* a = refA.get();
    Collider* b = refB.get();
    if (!a || !b) return;
    entering_ = key;
    if (trigger) {
        for (auto& r : recipients(*a)) {
            if (Component* c = r.get(); hears(c)) guardedCall(*c, "onTriggerEnter", [&] { c->onTriggerEnter(*b); });
        }
    } else {
        Collision col = describe(*b, contactsForA);
        col.relativeVelocity = relativeForA;
        for (auto& r : recipients(*a)) {
            if (Component* c = r.get(); hears(c)) guardedCall(*c, "onCollisionEnter", [&] { c->onCollisionEnter(col); });
        }
    }
    // The first side's callbacks may have ended the pair (hiding the other side, say);
    // then the second side hears neither the enter nor its exit.
    it = pairs_.find(key);
    if (it == pairs_.end() || !(a = refA.get()) || !(b = refB.get())) return;
    it->second.heardB = true;
    if (trigger) {
        for (auto& r : recipients(*b)) {
            if (Component* c = r.get(); hears(c)) guardedCall(*c, "onTriggerEnter", [&] { c->onTriggerEnter(*a); });
        }
    } else {
        std::vector<ContactPoint> flipped = contactsForA;
        for (ContactPoint& cp : flipped) {
            cp.normal = -cp.normal;
            std::swap(cp.thisCollider, cp.otherCollider);
        }
        Collision col = describe(*a, std::move(flipped));
        col.relativeVelocity = -relativeForA;
        for (auto& r : recipients(*b)) {
            if (Component* c = r.get(); hears(c)) guardedCall(*c, "onCollisionEnter", [&] { c->onCollisionEnter(col); });
        }
    }
}

void WorldImpl::sendExit(const PairState& pair) {
    Collider* a = pair.a.get();
    Collider* b = pair.b.get();
    if (!a || !b) return;
    if (pair.heardA) {
        if (pair.trigger) {
            for (auto& r : recipients(*a)) {
                if (Component* c = r.get(); hears(c)) guardedCall(*c, "onTriggerExit", [&] { c->onTriggerExit(*b); });
            }
        } else {
            Collision col = describe(*b, {});
            col.relativeVelocity = velocityNow(*b) - velocityNow(*a);
            for (auto& r : recipients(*a)) {
                if (Component* c = r.get(); hears(c)) guardedCall(*c, "onCollisionExit", [&] { c->onCollisionExit(col); });
            }
        }
    }
    if (!pair.heardB || !(a = pair.a.get()) || !(b = pair.b.get())) return;
    if (pair.trigger) {
        for (auto& r : recipients(*b)) {
            if (Component* c = r.get(); hears(c)) guardedCall(*c, "onTriggerExit", [&] { c->onTriggerExit(*a); });
        }
    } else {
        Collision col = describe(*a, {});
        col.relativeVelocity = velocityNow(*a) - velocityNow(*b);
        for (auto& r : recipients(*b)) {
            if (Component* c = r.get(); hears(c)) guardedCall(*c, "onCollisionExit", [&] { c->onCollisionExit(col); });
        }
    }
}

}  // namespace engine::detail

/*
 * Mirrors the game's colliders and rigid bodies into a Bullet world, steps that world and writes
 * the results back to the transforms. Adding or changing a component mostly just marks its record
 * dirty; flush later pairs colliders with bodies and builds what Bullet needs. A solid collider
 * under a body becomes a part of that body's compound, while triggers and colliders without a body
 * get an object of their own. Each step first pulls in moves made by code, simulates, writes poses
 * back parents first and sends contact callbacks last. Shape user pointers and tagged links on the
 * objects lead from Bullet back to the records.
 */
#include "engine/physics/detail/WorldImpl.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/ShapeBuilder.h"

namespace engine::detail {

namespace {

Pose worldPose(const GameObject& o) { return {o.transform().position(), o.transform().rotation()}; }

btTransform offsetBy(const glm::vec3& v) { return btTransform(btQuaternion::getIdentity(), toBt(v)); }

// Exact compare would see float noise in a recomputed relative pose as movement every step.
bool nearlySame(const Pose& a, const Pose& b) {
    const glm::vec3 dp = glm::abs(a.position - b.position);
    // The test is per component, so a quaternion and its negation count as different although they
    // turn the same way; that costs an extra child update and nothing more.
    const glm::vec4 dq = glm::abs(glm::vec4(a.rotation.x - b.rotation.x, a.rotation.y - b.rotation.y,
                                            a.rotation.z - b.rotation.z, a.rotation.w - b.rotation.w));
    return std::max({dp.x, dp.y, dp.z}) < 1e-5f && std::max({dq.x, dq.y, dq.z, dq.w}) < 1e-6f;
}

// Bullet takes groups and masks as int. The cast carries the bits over, so layer 31 (0x80000000)
// becomes a negative number that still works in the bitwise tests.
int bitsOf(uint32_t v) { return static_cast<int>(v); }

// Pairs worth a narrow-phase test, after layers have been matched through group and
// mask: never two parts of one body, never two static colliders, and solid pairs only
// when something in them is simulated (a kinematic body against static geometry has
// nothing to solve and, as designed, nothing to report).
class OverlapFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        // Both directions must agree: each side's group has to appear in the other's mask. With
        // this callback installed Bullet skips its own group and mask test, so it has to be made
        // here.
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask)) {
            return false;
        }
        const ObjectLink* l0 = WorldImpl::linkOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const ObjectLink* l1 = WorldImpl::linkOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
        if (!l0 || !l1) return true;
        // A trigger under a body carries that body in its link, so it does not report the body it
        // belongs to.
        if (l0->rigid && l0->rigid == l1->rigid) return false;
        // This comes before the trigger test, so a trigger without a body does not notice other
        // colliders without one, even those that code moves.
        if (!l0->rigid && !l1->rigid) return false;
        // A body's own link has no collider, so triggers show up here through their standalone
        // objects.
        const bool trigger = (l0->collider && l0->collider->trigger) || (l1->collider && l1->collider->trigger);
        const bool simulated = (l0->rigid && !l0->rigid->kinematic) || (l1->rigid && !l1->rigid->kinematic);
        return trigger || simulated;
    }
};

// Parts of one compound may sit on different layers; Bullet matches layers per object,
// so the parts are matched again here.
bool partLayersCollide(const btCollisionShape* a, const btCollisionShape* b) {
    // attach points a shape at its record and detach clears the pointer. A shape without a record
    // is let through here; resolve later finds no collider for it, so no contact is reported.
    const auto* ra = static_cast<const ColliderRec*>(a->getUserPointer());
    const auto* rb = static_cast<const ColliderRec*>(b->getUserPointer());
    if (!ra || !rb || !ra->world) return true;
    return ra->world->layersCollide(ra->layer, rb->layer);
}

}  // namespace

WorldImpl::WorldImpl() {
    filter_ = std::make_unique<OverlapFilter>();
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get());
    world_->setGravity(toBt(gravity_));
    // Static geometry never moves on its own; what code moves gets its box updated by hand.
    world_->setForceUpdateAllAabbs(false);
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    // These hooks are process-wide globals with no user data, which is why partLayersCollide finds
    // its world through the record.
    gCompoundChildShapePairCallback = partLayersCollide;
    gCompoundCompoundChildShapePairCallback = partLayersCollide;
    // All bits set: until ignoreLayerCollision clears some, each layer meets all the others and
    // itself.
    matrix_.fill(0xFFFFFFFFu);
}

WorldImpl::~WorldImpl() {
    // Components may outlive the world (a run quitting with objects still held by a
    // test); they must not reach back into it.
    for (auto& rec : colliders_) {
        // The body leaves the world while its record still owns it, because the world holds just a
        // raw pointer. The back pointers are cleared before the records go, so a surviving
        // component does not keep a dangling one.
        if (rec->object && rec->object->isInWorld()) world_->removeRigidBody(rec->object.get());
        rec->collider->world_ = nullptr;
        rec->collider->rec_ = nullptr;
    }
    for (auto& rr : rigids_) {
        if (rr->body->isInWorld()) world_->removeRigidBody(rr->body.get());
        rr->rb->world_ = nullptr;
        rr->rb->rec_ = nullptr;
    }
    colliders_.clear();
    rigids_.clear();
    // Bullet's world uses the dispatcher and broadphase while it is torn down, so it is destroyed
    // explicitly while they are still alive.
    world_.reset();
}

const ObjectLink* WorldImpl::linkOf(const btCollisionObject* object) {
    // The user pointer is cast only when the index carries the tag; an object tagged otherwise
    // yields null.
    if (!object || object->getUserIndex() != kLinkTag) return nullptr;
    return static_cast<const ObjectLink*>(object->getUserPointer());
}

ColliderRec* WorldImpl::resolve(const btCollisionObject* object, int childIndex) {
    const ObjectLink* link = linkOf(object);
    if (!link) return nullptr;
    // A standalone object names its collider directly, whatever the child index. For a body the
    // index picks the compound part: with three parts, 2 gives the last, while -1 or 3 gives null.
    // A part detached since the last rebuild also gives null, as its user pointer was cleared.
    if (link->collider) return link->collider;
    const RigidRec* rr = link->rigid;
    if (!rr || !rr->compound || childIndex < 0 || childIndex >= rr->compound->getNumChildShapes()) return nullptr;
    return static_cast<ColliderRec*>(rr->compound->getChildShape(childIndex)->getUserPointer());
}

// ---------------------------------------------------------------- membership

void WorldImpl::addCollider(Collider& c) {
    // Adding twice does nothing. Only the record is made here; the shape and Bullet object wait
    // for flush, so several changes before a step cost one build.
    if (c.rec_) return;
    auto rec = std::make_unique<ColliderRec>();
    rec->collider = &c;
    rec->id = c.id();
    rec->world = this;
    rec->link.collider = rec.get();
    c.rec_ = rec.get();
    colliders_.push_back(std::move(rec));
    structureDirty_ = true;
}

void WorldImpl::removeCollider(Collider& c, bool notify) {
    ColliderRec* rec = c.rec_;
    if (!rec) return;
    // Bullet lets go first and the record goes, then the exits are sent: a callback may
    // switch this very collider back on, which must find it gone.
    std::vector<PairState> ended = takePairs(rec->id);
    detach(*rec);
    c.rec_ = nullptr;
    colliders_.erase(std::find_if(colliders_.begin(), colliders_.end(), [&](auto& p) { return p.get() == rec; }));
    // The pairs were forgotten by takePairs either way; notify decides just whether the ended ones
    // returned by it are announced.
    if (!notify) return;
    for (const PairState& p : ended) sendExit(p);
}

void WorldImpl::colliderChanged(Collider& c) {
    if (!c.rec_) return;
    c.rec_->dirty = true;
    structureDirty_ = true;
}

void WorldImpl::materialChanged(Collider& c) {
    ColliderRec* rec = c.rec_;
    if (!rec) return;
    if (rec->object) {
        rec->object->setFriction(c.friction());
        rec->object->setRestitution(c.bounciness());
    } else if (rec->inCompound) {
        // A compound takes its material from its first part, so a change to a later part writes
        // the first part's values again.
        applyMaterial(*rec->rigid);
    }
}

void WorldImpl::addRigidbody(Rigidbody& rb) {
    if (rb.rec_) return;
    auto rr = std::make_unique<RigidRec>();
    rr->rb = &rb;
    // The body starts without a shape and outside the world; rebuildCompound supplies the shape
    // before adding it. The velocities come from the component, where removeRigidbody also stores
    // them, so motion survives a remove and add.
    btRigidBody::btRigidBodyConstructionInfo info(rb.mass(), nullptr, nullptr);
    rr->body = std::make_unique<btRigidBody>(info);
    rr->link.rigid = rr.get();
    rr->body->setUserPointer(&rr->link);
    rr->body->setUserIndex(kLinkTag);
    rr->body->setLinearVelocity(toBt(rb.velocity_));
    rr->body->setAngularVelocity(toBt(rb.angularVelocity_));
    rb.rec_ = rr.get();
    rigids_.push_back(std::move(rr));
    structureDirty_ = true;
    depthDirty_ = true;
}

void WorldImpl::removeRigidbody(Rigidbody& rb) {
    RigidRec* rr = rb.rec_;
    if (!rr) return;
    rb.velocity_ = toGlm(rr->body->getLinearVelocity());
    rb.angularVelocity_ = toGlm(rr->body->getAngularVelocity());
    for (auto& rec : colliders_) {
        // Colliders must let go before the record is erased, since detach edits the body's child
        // list. Marking them dirty matters: their body is now null, and flush would otherwise take
        // a collider with no other body above it for unchanged and leave it without a Bullet
        // object.
        if (rec->rigid != rr) continue;
        detach(*rec);
        rec->rigid = nullptr;
        rec->link.rigid = nullptr;
        rec->dirty = true;
    }
    removeFromWorld(*rr->body);
    rb.rec_ = nullptr;
    // byDepth_ holds raw pointers and is walked in each step, so the entry goes before the record
    // does.
    byDepth_.erase(std::remove(byDepth_.begin(), byDepth_.end(), rr), byDepth_.end());
    rigids_.erase(std::find_if(rigids_.begin(), rigids_.end(), [&](auto& p) { return p.get() == rr; }));
    structureDirty_ = true;
}

void WorldImpl::rigidbodyChanged(Rigidbody& rb) {
    if (!rb.rec_) return;
    rb.rec_->dirty = true;
    structureDirty_ = true;
}

void WorldImpl::rigidbodyTuned(Rigidbody& rb) {
    // A dirty body is skipped because its rebuild applies the same tuning through configureBody.
    if (rb.rec_ && !rb.rec_->dirty) applyTuning(*rb.rec_);
}

// ---------------------------------------------------------------- building

void WorldImpl::mapBodies() {
    // An object that carries several bodies maps to none here and is asked directly.
    bodyAt_.clear();
    for (const auto& rr : rigids_) {
        if (rr->rb->isDestroyed()) continue;
        auto [it, fresh] = bodyAt_.emplace(rr->rb->gameObject(), rr.get());
        // The second body on one object turns the entry into null, which sends rigidFor to the
        // component list; a third leaves it null.
        if (!fresh) it->second = nullptr;
    }
}

RigidRec* WorldImpl::rigidFor(const Collider& c) const {
    // The nearest object up the chain with a registered body; a lookup per object
    // instead of a type test of each of its components.
    for (const GameObject* o = c.gameObject(); o; o = o->parent()) {
        const auto it = bodyAt_.find(o);
        if (it == bodyAt_.end()) continue;
        if (it->second) return it->second;
        // With several bodies on one object, the first registered and undestroyed one in component
        // order wins. If none qualifies, the search goes on with the parent.
        for (const auto& comp : o->components()) {
            auto* rb = dynamic_cast<Rigidbody*>(comp.get());
            if (rb && rb->rec_ && !rb->isDestroyed()) return rb->rec_;
        }
    }
    return nullptr;
}

void WorldImpl::flush() {
    // The order matters: the body map feeds rigidFor, attaching and detaching mark bodies dirty,
    // and only then are the compounds rebuilt, once per body however many parts changed.
    if (structureDirty_) {
        mapBodies();
        for (auto& up : colliders_) {
            ColliderRec& rec = *up;
            RigidRec* want = rigidFor(*rec.collider);
            if (want == rec.rigid && !rec.dirty) continue;
            // detach must run while rec.rigid still names the old body, as it removes the part
            // from that body's children.
            detach(rec);
            rec.rigid = want;
            rec.link.rigid = want;
            attach(rec);
        }
        for (auto& rr : rigids_) {
            if (rr->dirty) rebuildCompound(*rr);
        }
        // Detaching above marked bodies dirty again; they have just been rebuilt.
        structureDirty_ = false;
    }
    // This follows the rebuilds because they measure depth and may set the flag.
    if (depthDirty_) sortRigids();
    if (filtersDirty_) {
        filtersDirty_ = false;
        refilterAll();
    }
}

void WorldImpl::attach(ColliderRec& rec) {
    Collider& c = *rec.collider;
    GameObject& o = *c.gameObject();
    rec.dirty = false;
    // The layer, scale, version and parent chain are remembered as built; syncCollider compares
    // against them to find what changed.
    rec.layer = o.layer();
    rec.trigger = c.isTrigger();
    rec.scale = o.transform().lossyScale();
    rec.seenVersion = o.transform().worldVersion();
    rec.chain.clear();
    for (const GameObject* p = &o; p; p = p->parent()) rec.chain.push_back(p);

    // A trigger under a body is kept out of the compound, since the no-response flag applies to a
    // whole Bullet object and would make the solid parts pass through things too.
    const bool part = rec.rigid && !rec.trigger;
    const ColliderShape desc = c.shape();
    if (part && desc.kind == ColliderShape::Kind::Mesh && !desc.convex && !rec.warnedEmpty) {
        log::warn("mesh collider on '{}' moves with a rigid body; its convex hull is used", o.path());
    }
    BuiltShape built = buildShape(desc, rec.scale, part);
    rec.shape = built.shape;
    rec.offset = built.offset;
    rec.volume = built.volume;
    // The record stays registered with no shape and is no longer dirty, so the build is not
    // retried until something changes. The flag limits this warning to once per record.
    if (!rec.shape) {
        if (!rec.warnedEmpty) log::warn("collider on '{}' has no geometry and collides with nothing", o.path());
        rec.warnedEmpty = true;
        return;
    }
    rec.shape->setUserPointer(&rec);
    if (part) {
        rec.inCompound = true;
        rec.rigid->children.push_back(&rec);
        rec.rigid->dirty = true;
    } else {
        buildStandalone(rec);
    }
}

void WorldImpl::detach(ColliderRec& rec) {
    if (rec.inCompound) {
        auto& kids = rec.rigid->children;
        kids.erase(std::remove(kids.begin(), kids.end(), &rec), kids.end());
        rec.rigid->dirty = true;
        structureDirty_ = true;
        rec.inCompound = false;
        rec.childIndex = -1;
    }
    // The object goes before the shape because it points at the shape without owning it.
    if (rec.object) {
        removeFromWorld(*rec.object);
        rec.object.reset();
    }
    if (rec.shape) {
        // The old compound may still hold the shape until it is rebuilt; it must not lead
        // back to this record any more.
        rec.shape->setUserPointer(nullptr);
        rec.shape.reset();
    }
}

std::pair<int, int> WorldImpl::filterOf(const ColliderRec& rec) const {
    // Layer 3 gives group 8 and row 3 of the matrix as mask. The shift needs a layer from 0 to 31.
    return {bitsOf(1u << rec.layer), bitsOf(matrix_[static_cast<size_t>(rec.layer)])};
}

std::pair<int, int> WorldImpl::filterOf(const RigidRec& rr) const {
    uint32_t group = 0, mask = 0;
    // The body gets the union of its parts: layers 0 and 3 give group 1 | 8 = 9. That can admit
    // pairs which no single part should meet, and partLayersCollide sorts those out. A body
    // without solid parts gets 0 and 0 and overlaps nothing.
    for (const ColliderRec* c : rr.children) {
        group |= 1u << c->layer;
        mask |= matrix_[static_cast<size_t>(c->layer)];
    }
    return {bitsOf(group), bitsOf(mask)};
}

void WorldImpl::buildStandalone(ColliderRec& rec) {
    Collider& c = *rec.collider;
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, rec.shape.get());
    info.m_friction = c.friction();
    info.m_restitution = c.bounciness();
    rec.object = std::make_unique<btRigidBody>(info);
    btRigidBody& b = *rec.object;
    // A trigger under a body follows it, and a collider that code has moved once stays kinematic
    // when it is rebuilt.
    const bool moving = rec.rigid || rec.kinematicMoved;
    int flags = b.getCollisionFlags();
    if (rec.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (moving) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    b.setCollisionFlags(flags);
    b.setUserPointer(&rec.link);
    b.setUserIndex(kLinkTag);
    rec.pose = worldPose(*c.gameObject());
    const btTransform t = rec.pose.toBt() * offsetBy(rec.offset);
    // Both transforms are set alike so that Bullet does not derive a velocity from the placement.
    b.setWorldTransform(t);
    b.setInterpolationWorldTransform(t);
    const auto [group, mask] = filterOf(rec);
    addToWorld(b, group, mask, moving);
}

void WorldImpl::rebuildCompound(RigidRec& rr) {
    Rigidbody& rb = *rr.rb;
    GameObject& o = *rb.gameObject();
    removeFromWorld(*rr.body);
    rr.dirty = false;
    const Pose frame = worldPose(o);
    rr.pose = frame;
    rr.scale = o.transform().lossyScale();
    rr.seenVersion = o.transform().worldVersion();
    int depth = 0;
    for (const GameObject* p = o.parent(); p; p = p->parent()) ++depth;
    if (depth != rr.depth) depthDirty_ = true;
    rr.depth = depth;

    // Parts placed in the body object's frame, then shifted so the centre of mass is the
    // body's origin, as Bullet wants it.
    const btTransform toFrame = frame.toBt().inverse();
    std::vector<btTransform> local;
    local.reserve(rr.children.size());
    glm::vec3 weighted(0.0f);
    float total = 0.0f;
    for (ColliderRec* rec : rr.children) {
        const btTransform rel = toFrame * worldPose(*rec->collider->gameObject()).toBt();
        // For a part, pose is relative to the body's object; for a standalone collider it is the
        // world pose. syncCollider relies on this difference.
        rec->pose = Pose::fromBt(rel);
        local.push_back(rel * offsetBy(rec->offset));
        weighted += toGlm(local.back().getOrigin()) * rec->volume;
        total += rec->volume;
    }
    // The centre is the volume-weighted mean of the part origins. Volume 1 at x = 0 and volume 3
    // at x = 4 give 12 / 4 = 3, and the parts then sit at -3 and 1 around the body's origin. A
    // custom centre takes precedence, and zero total volume falls back to the object's origin.
    rr.com = rb.customCenterOfMass_ ? rb.centerOfMass_ : (total > 0.0f ? weighted / total : glm::vec3(0.0f));
    auto compound = std::make_shared<btCompoundShape>(true, static_cast<int>(rr.children.size()));
    const btTransform shift = offsetBy(-rr.com);
    std::vector<std::shared_ptr<btCollisionShape>> parts;
    for (size_t i = 0; i < rr.children.size(); ++i) {
        compound->addChildShape(shift * local[i], rr.children[i]->shape.get());
        rr.children[i]->childIndex = static_cast<int>(i);
        // The compound keeps raw pointers to its child shapes; this list keeps the shapes alive
        // even after a collider has dropped its own.
        parts.push_back(rr.children[i]->shape);
    }
    // The body switches to the new compound before the assignment below releases the old one.
    rr.body->setCollisionShape(compound.get());
    rr.compound = std::move(compound);
    rr.parts = std::move(parts);
    configureBody(rr);
    const btTransform t = frame.toBt() * offsetBy(rr.com);
    rr.body->setCenterOfMassTransform(t);
    rr.body->setInterpolationWorldTransform(t);
    const auto [group, mask] = filterOf(rr);
    addToWorld(*rr.body, group, mask, rr.kinematic);
}

void WorldImpl::configureBody(RigidRec& rr) {
    const Rigidbody& rb = *rr.rb;
    btRigidBody& b = *rr.body;
    rr.kinematic = rb.isKinematic();
    int flags = b.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (rr.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    b.setCollisionFlags(flags);
    if (rr.kinematic) {
        b.setMassProps(0.0f, btVector3(0, 0, 0));
    } else {
        // Bullet reads a mass of zero as static, so a simulated body keeps at least a tiny mass.
        const float mass = std::max(rb.mass(), 1e-6f);
        btVector3 inertia(0, 0, 0);
        const bool single = rr.compound->getNumChildShapes() == 1;
        if (single && rr.compound->getChildTransform(0).getBasis() == btMatrix3x3::getIdentity()) {
            // One unrotated part: its exact inertia, moved to the centre of mass.
            rr.compound->getChildShape(0)->calculateLocalInertia(mass, inertia);
            const btVector3 d = rr.compound->getChildTransform(0).getOrigin();
            // The parallel axis theorem: with mass 2 and the part at (0, 3, 4), x gains 2 * 25 =
            // 50, y gains 2 * 16 = 32 and z gains 2 * 9 = 18. Other compounds use Bullet's
            // estimate from the bounding box.
            inertia += mass * btVector3(d.y() * d.y() + d.z() * d.z(), d.x() * d.x() + d.z() * d.z(),
                                        d.x() * d.x() + d.y() * d.y());
        } else {
            rr.compound->calculateLocalInertia(mass, inertia);
        }
        b.setMassProps(mass, inertia);
    }
    b.updateInertiaTensor();
    b.setDamping(0.0f, 0.0f);  // drag is applied by the world, in the game's own formula
    // Bullet's defaults put a car rolling at walking pace to sleep.
    b.setSleepingThresholds(0.1f, 0.1f);
    // Tuning comes after the mass, because setGravity turns the acceleration into a force using
    // the mass already set.
    applyTuning(rr);
    applyMaterial(rr);
}

void WorldImpl::applyTuning(RigidRec& rr) {
    const Rigidbody& rb = *rr.rb;
    btRigidBody& b = *rr.body;
    if (rb.useGravity() && !rr.kinematic) {
        b.setFlags(b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(toBt(gravity_));
    } else {
        // Clearing the gravity alone would not last: addRigidBody sets the world's gravity on
        // simulated bodies that lack this flag.
        b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(btVector3(0, 0, 0));
    }
    const int32_t c = rb.constraints();
    // A frozen axis gets factor 0 and a free one 1, so freezing just position Y gives a linear
    // factor of (1, 0, 1).
    auto free = [c](int32_t bit) { return (c & bit) ? 0.0f : 1.0f; };
    using namespace RigidbodyConstraints;
    b.setLinearFactor(btVector3(free(FreezePositionX), free(FreezePositionY), free(FreezePositionZ)));
    b.setAngularFactor(btVector3(free(FreezeRotationX), free(FreezeRotationY), free(FreezeRotationZ)));
    // A sleeping body would not act on new settings until something woke it.
    if (!rr.kinematic && b.isInWorld()) b.activate(true);
}

void WorldImpl::applyMaterial(RigidRec& rr) {
    // Bullet has one material per body; the first solid part's stands for all.
    if (rr.children.empty()) return;
    const Collider& c = *rr.children.front()->collider;
    rr.body->setFriction(c.friction());
    rr.body->setRestitution(c.bounciness());
}

void WorldImpl::addToWorld(btRigidBody& body, int group, int mask, bool keepAwake) {
    world_->addRigidBody(&body, group, mask);
    if (keepAwake) {
        // This must follow addRigidBody, which puts static-flagged bodies to sleep; Bullet derives
        // no velocity for a sleeping kinematic body.
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else if (!body.isStaticOrKinematicObject()) {
        body.activate(true);
    }
}

void WorldImpl::wakeTouching(const btCollisionObject& object) {
    const int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        // A manifold can exist without contact points, so near neighbours may wake as well.
        // activate() without force leaves static and kinematic objects alone.
        if (m->getBody0() == &object) const_cast<btCollisionObject*>(m->getBody1())->activate();
        if (m->getBody1() == &object) const_cast<btCollisionObject*>(m->getBody0())->activate();
    }
}

void WorldImpl::removeFromWorld(btRigidBody& body) {
    if (!body.isInWorld()) return;
    // Neighbours are woken first because removing the body also destroys the manifolds that name
    // them; a sleeping stack would otherwise hang in the air.
    wakeTouching(body);
    world_->removeRigidBody(&body);
}

void WorldImpl::refilter(RigidRec& rr) {
    if (!rr.body->isInWorld()) return;
    // Bullet takes group and mask when an object is added, so new ones need a removal and a fresh
    // add.
    removeFromWorld(*rr.body);
    const auto [group, mask] = filterOf(rr);
    addToWorld(*rr.body, group, mask, rr.kinematic);
}

void WorldImpl::refilter(ColliderRec& rec) {
    if (!rec.object || !rec.object->isInWorld()) return;
    removeFromWorld(*rec.object);
    const auto [group, mask] = filterOf(rec);
    addToWorld(*rec.object, group, mask, rec.rigid || rec.kinematicMoved);
}

void WorldImpl::refilterAll() {
    for (auto& rr : rigids_) refilter(*rr);
    for (auto& rec : colliders_) refilter(*rec);
}

void WorldImpl::sortRigids() {
    depthDirty_ = false;
    byDepth_.clear();
    for (auto& rr : rigids_) byDepth_.push_back(rr.get());
    // A parent body sorts before the bodies below it, which syncing and writeBack depend on; equal
    // depths keep their registration order.
    std::stable_sort(byDepth_.begin(), byDepth_.end(), [](const RigidRec* a, const RigidRec* b) { return a->depth < b->depth; });
}

// ---------------------------------------------------------------- settings

void WorldImpl::setGravity(const glm::vec3& g) {
    gravity_ = g;
    world_->setGravity(toBt(g));
    // Bullet updates only awake bodies; sleeping ones would keep the old pull.
    for (auto& rr : rigids_) {
        if (!rr->dirty) applyTuning(*rr);
    }
}

void WorldImpl::ignoreLayerCollision(int a, int b, bool ignore) {
    const uint32_t ba = 1u << a, bb = 1u << b;
    auto& ra = matrix_[static_cast<size_t>(a)];
    auto& rb = matrix_[static_cast<size_t>(b)];
    if (ignore) {
        // Both rows change so the matrix stays symmetric: ignoring 2 and 5 clears bit 5 of row 2
        // and bit 2 of row 5. layersCollide reads one row only. Objects in the world pick this up
        // at the next flush.
        ra &= ~bb;
        rb &= ~ba;
    } else {
        ra |= bb;
        rb |= ba;
    }
    filtersDirty_ = true;
}

bool WorldImpl::layersCollide(int a, int b) const { return (matrix_[static_cast<size_t>(a)] >> b) & 1u; }

// ---------------------------------------------------------------- transforms

void WorldImpl::syncTransforms() {
    // Pending builds come first so that the records match the components. Bodies are synced before
    // colliders because a part's pose is measured against its body's; the second flush handles
    // rescales and new parents found on the way.
    flush();
    for (RigidRec* rr : byDepth_) syncBody(*rr);
    for (auto& rec : colliders_) syncCollider(*rec);
    if (structureDirty_ || filtersDirty_ || depthDirty_) flush();
}

void WorldImpl::syncBody(RigidRec& rr) {
    if (rr.dirty || !rr.body->isInWorld()) return;
    const Transform& t = rr.rb->transform();
    if (t.worldVersion() == rr.seenVersion) return;
    rr.seenVersion = t.worldVersion();
    if (t.lossyScale() != rr.scale) {
        rr.dirty = true;
        structureDirty_ = true;
        return;
    }
    const Pose now{t.position(), t.rotation()};
    // Code that moves a simulated body's transform teleports it: both velocities are reset to
    // zero.
    if (!(now == rr.pose)) placeBody(rr, now, false, false);
}

void WorldImpl::placeBody(RigidRec& rr, const Pose& objectPose, bool keepVelocity, bool travel) {
    btRigidBody& b = *rr.body;
    const btTransform t = objectPose.toBt() * offsetBy(rr.com);
    if (travel && rr.kinematic) {
        // The old pose stays as the interpolation start, so the step derives a velocity.
        b.setWorldTransform(t);
    } else {
        b.setCenterOfMassTransform(t);
        b.setInterpolationWorldTransform(t);
    }
    if (!keepVelocity && !rr.kinematic) {
        b.setLinearVelocity(btVector3(0, 0, 0));
        b.setAngularVelocity(btVector3(0, 0, 0));
    }
    if (!rr.kinematic) b.activate(true);
    rr.pose = objectPose;
    if (b.isInWorld()) {
        // Those touching the old place are woken, and the box is refreshed by hand because Bullet
        // skips inactive objects.
        wakeTouching(b);
        world_->updateSingleAabb(&b);
    }
}

void WorldImpl::syncCollider(ColliderRec& rec) {
    if (rec.dirty) return;
    GameObject& o = *rec.collider->gameObject();
    // Most colliders are the town's, which never move: an unchanged transform version
    // means no move, turn, rescale or new parent here or up the chain since last time.
    if (o.transform().worldVersion() == rec.seenVersion && o.layer() == rec.layer) return;
    rec.seenVersion = o.transform().worldVersion();
    const GameObject* p = &o;
    size_t i = 0;
    for (; p && i < rec.chain.size(); p = p->parent(), ++i) {
        if (rec.chain[i] != p) break;
    }
    // The chain is unchanged only if both run out together. A leftover p means another parent was
    // added or an ancestor differs; i short of the size with no p means the chain got shorter.
    if (p || i != rec.chain.size()) {
        rec.dirty = true;  // reparented: it may belong to another body now
        structureDirty_ = true;
        return;
    }
    if (o.transform().lossyScale() != rec.scale) {
        rec.dirty = true;
        structureDirty_ = true;
        return;
    }
    if (o.layer() != rec.layer) {
        rec.layer = o.layer();
        if (rec.inCompound) {
            refilter(*rec.rigid);
        } else {
            refilter(rec);
        }
    }
    if (!rec.shape) return;
    if (rec.inCompound) {
        RigidRec& rr = *rec.rigid;
        // A collider on the body's own object cannot move relative to it, and a dirty body will
        // place its parts in the rebuild.
        if (&o == rr.rb->gameObject() || rr.dirty) return;
        const Pose rel = Pose::fromBt(rr.pose.toBt().inverse() * worldPose(o).toBt());
        if (nearlySame(rel, rec.pose)) return;
        rec.pose = rel;
        // This is the same composition as in rebuildCompound. The centre of mass and inertia stay
        // as built, so moving a part by itself does not shift the balance.
        rr.compound->updateChildTransform(rec.childIndex, offsetBy(-rr.com) * rel.toBt() * offsetBy(rec.offset), true);
        if (rr.body->isInWorld()) world_->updateSingleAabb(rr.body.get());
    } else if (rec.object) {
        const Pose now = worldPose(o);
        if (!(now == rec.pose)) placeStandalone(rec, now);
    }
}

void WorldImpl::placeStandalone(ColliderRec& rec, const Pose& objectPose) {
    btRigidBody& b = *rec.object;
    if (!rec.rigid && !rec.kinematicMoved) {
        // Static geometry that code moves becomes kinematic, so what rests on it wakes.
        rec.kinematicMoved = true;
        b.setCollisionFlags(b.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        b.forceActivationState(DISABLE_DEACTIVATION);
    }
    rec.pose = objectPose;
    const btTransform t = objectPose.toBt() * offsetBy(rec.offset);
    // With both transforms equal the move is a jump with no derived velocity, unlike the travel
    // case in placeBody.
    b.setWorldTransform(t);
    b.setInterpolationWorldTransform(t);
    if (b.isInWorld()) {
        wakeTouching(b);
        world_->updateSingleAabb(&b);
    }
}

// ---------------------------------------------------------------- stepping

void WorldImpl::applyDrag(float dt) {
    for (RigidRec* rr : byDepth_) {
        btRigidBody& b = *rr->body;
        if (rr->kinematic || !b.isInWorld()) {
            rr->preStepVelocity = glm::vec3(0.0f);
            continue;
        }
        if (b.isActive()) {
            const float drag = rr->rb->drag(), angular = rr->rb->angularDrag();
            // Dividing keeps the direction however large the drag: at speed 10, drag 2 and dt 0.02
            // the result is 10 / 1.04, about 9.62, and a huge drag only approaches zero.
            if (drag > 0.0f) b.setLinearVelocity(b.getLinearVelocity() / (1.0f + drag * dt));
            if (angular > 0.0f) b.setAngularVelocity(b.getAngularVelocity() / (1.0f + angular * dt));
        }
        // Kept for the enter callbacks, since the solver has already changed the velocity by the
        // time contacts are read.
        rr->preStepVelocity = toGlm(b.getLinearVelocity());
    }
}

void WorldImpl::clampSpin() {
    for (RigidRec* rr : byDepth_) {
        btRigidBody& b = *rr->body;
        if (rr->kinematic || !b.isActive()) continue;
        const float cap = std::max(0.0f, rr->rb->maxAngularVelocity());
        const btScalar w = b.getAngularVelocity().length();
        // Scaling keeps the axis: a spin of 14 with a cap of 7 is halved. The step has already
        // turned the body, so the cap takes effect from the next one; a negative cap counts as
        // zero.
        if (w > cap && w > 0.0f) b.setAngularVelocity(b.getAngularVelocity() * (cap / w));
    }
}

void WorldImpl::writeBack() {
    // Parents first: a child body's world pose is only right once its parent has moved.
    for (RigidRec* rr : byDepth_) {
        btRigidBody& b = *rr->body;
        // Kinematic bodies take their pose from the transform, not the other way round, and
        // sleeping ones have not moved.
        if (rr->kinematic || !b.isInWorld() || !b.isActive()) continue;
        const btTransform w = b.getWorldTransform() * offsetBy(-rr->com);
        Transform& t = rr->rb->transform();
        t.setPosition(toGlm(w.getOrigin()));
        t.setRotation(toGlm(w.getRotation()));
        // The pose is read back from the transform, with its version, so the next syncBody sees no
        // change. Otherwise it could take the simulation's own move for one made by code and zero
        // the velocity.
        rr->pose = {t.position(), t.rotation()};
        rr->seenVersion = t.worldVersion();
    }
}

void WorldImpl::step(float dt) {
    syncTransforms();
    applyDrag(dt);
    // Zero substeps makes Bullet take one step of exactly dt, without saving up or interpolating
    // time.
    world_->stepSimulation(dt, 0, dt);
    ++steps_;
    clampSpin();
    writeBack();
    // Callbacks run last, when the transforms are up to date and the loops over bodies are done;
    // what they change is picked up by a later flush or sync.
    collectAndDispatch();
}

}  // namespace engine::detail

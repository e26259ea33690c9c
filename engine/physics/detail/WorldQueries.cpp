#include <algorithm>
#include <cmath>
#include <utility>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine::detail {

namespace {

// Rays longer than this are cut: a hit's place is computed from a fraction of the ray,
// and 10 km keeps that within a millimetre in single precision.
constexpr float kLongestRay = 10000.0f;

// Works in two stages, because an object's collision group can stand for several layers. With
// parts on layers 2 and 5 the group is 4 | 32 = 36, so a mask of 32 lets the object through
// passes(), and accept() then refuses a hit on the layer 2 part.
struct QueryFilter {
    uint32_t mask;
    bool triggers;
    const Rigidbody* ignore;

    // Whole objects: a compound passes when any of its parts' layers is in the mask.
    bool passes(const btBroadphaseProxy* p) const {
        if (!(static_cast<uint32_t>(p->m_collisionFilterGroup) & mask)) return false;
        // The proxy's client object is the collision object itself. One without a link has no
        // engine collider to report, so it is left out.
        const ObjectLink* link = WorldImpl::linkOf(static_cast<const btCollisionObject*>(p->m_clientObject));
        if (!link) return false;
        if (ignore && link->rigid && link->rigid->rb == ignore) return false;
        if (!triggers && link->collider && link->collider->trigger) return false;
        return true;
    }
    // The part actually hit.
    ColliderRec* accept(const btCollisionObject* o, const btCollisionWorld::LocalShapeInfo* info) const {
        // Bullet gives the child's index in m_triangleIndex when the shape is a compound. For any
        // other shape that field may be a mesh triangle, so -1 is passed instead of mistaking it
        // for a child.
        const int child = o->getCollisionShape()->isCompound() && info ? info->m_triangleIndex : -1;
        ColliderRec* rec = WorldImpl::resolve(o, child);
        // The layer is a bit number, not a bit: layer 3 needs the value 8 in the mask.
        if (!rec || !((mask >> rec->layer) & 1u)) return nullptr;
        return rec;
    }
};

// UseGlobal defers to the world's own setting; Collide overrides it, and any other value leaves
// triggers out.
bool hitTriggers(QueryTriggers q, bool global) {
    return q == QueryTriggers::Collide || (q == QueryTriggers::UseGlobal && global);
}

RaycastHit makeHit(const ColliderRec& rec, const btVector3& point, const btVector3& normal, float distance) {
    RaycastHit h;
    h.collider = rec.collider;
    h.rigidbody = rec.rigid ? rec.rigid->rb : nullptr;
    h.point = toGlm(point);
    // A normal of almost no length is passed on as it is, since normalizing it would divide by
    // nearly zero.
    h.normal = toGlm(normal.fuzzyZero() ? normal : normal.normalized());
    h.distance = distance;
    return h;
}

// A query's path after checking and clipping. While valid is false the end points are not set and
// must not be read.
struct RaySegment {
    btVector3 from, to;
    float length = 0.0f;
    bool valid = false;
};

// Direction need not be of unit length: (0, 0, 2) with a maxDistance of 50 is divided by 2 and
// ends 50 units along z. An infinite maxDistance becomes kLongestRay.
RaySegment segment(const glm::vec3& origin, const glm::vec3& direction, float maxDistance) {
    RaySegment s;
    const float len = glm::length(direction);
    if (!(len > 1e-8f) || !(maxDistance > 0.0f)) return s;  // also refuses NaN
    s.length = std::min(maxDistance, kLongestRay);
    s.from = toBt(origin);
    // Uses the clipped length, so a fraction times s.length is a true distance along the ray.
    s.to = toBt(origin + direction / len * s.length);
    s.valid = true;
    return s;
}

// Gathers ray hits in one of two modes. With all set the closest fraction is never lowered, so
// Bullet goes on reporting hits along the full ray; otherwise each hit shortens the ray and
// farther shapes can be skipped.
class RayCollector : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(QueryFilter f, const RaySegment& s, bool all) : filter_(f), seg_(s), all_(all) {
        // Triangles seen from behind are not hit, so a ray from under the ground gets out.
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }
    bool needsCollision(btBroadphaseProxy* p) const override { return filter_.passes(p); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        ColliderRec* rec = filter_.accept(r.m_collisionObject, r.m_localShapeInfo);
        // Bullet reports a ray that starts inside a shape at fraction 0; such colliders are
        // not hit, which lets a ray leave the body it starts in.
        if (!rec || r.m_hitFraction <= 0.0f) return m_closestHitFraction;
        // Bullet may give the normal in the object's own space; only the rotation is applied, as a
        // direction has no position.
        const btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal
                                                    : r.m_collisionObject->getWorldTransform().getBasis() *
                                                          r.m_hitNormalLocal;
        btVector3 point;
        point.setInterpolate3(seg_.from, seg_.to, r.m_hitFraction);
        // For a clipped length of 40, a fraction of 0.25 gives a distance of 10.
        hits.push_back(makeHit(*rec, point, normal, r.m_hitFraction * seg_.length));
        m_collisionObject = r.m_collisionObject;
        // Returning the unchanged fraction keeps the ray at full length, so this hit hides none
        // behind it.
        if (all_) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
    std::vector<RaycastHit> hits;

private:
    QueryFilter filter_;
    RaySegment seg_;
    bool all_;
};

// How far along a segment a point enters a box, as a fraction of the segment; above 1
// when it never does.
btScalar entryFraction(const btVector3& from, const btVector3& delta, const btVector3& lo, const btVector3& hi) {
    btScalar enter = 0.0f, leave = 1.0f;
    for (int i = 0; i < 3; ++i) {
        if (delta[i] == 0.0f) {
            if (from[i] < lo[i] || from[i] > hi[i]) return 2.0f;
            continue;
        }
        btScalar a = (lo[i] - from[i]) / delta[i], b = (hi[i] - from[i]) / delta[i];
        if (a > b) std::swap(a, b);
        enter = std::max(enter, a);
        leave = std::min(leave, b);
        if (enter > leave) return 2.0f;
    }
    return enter;
}

class SweepCollector : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCollector(QueryFilter f, const RaySegment& s, float radius)
        : filter_(f), from_(s.from), delta_(s.to - s.from), reach_(radius + kSlack), length_(s.length) {}
    // Bullet sweeps against every object near the whole path, each with a costly time of
    // impact, even past the nearest hit found so far. The object's box as it stands now,
    // widened by the sphere and a slack well above the sweep's tolerance, holds every
    // place the sphere can touch it: an object whose box the sphere's centre does not
    // enter before the nearest hit could not have given a nearer one.
    bool needsCollision(btBroadphaseProxy* p) const override {
        if (!filter_.passes(p)) return false;
        const auto* o = static_cast<const btCollisionObject*>(p->m_clientObject);
        btVector3 lo, hi;
        o->getCollisionShape()->getAabb(o->getWorldTransform(), lo, hi);
        const btVector3 reach(reach_, reach_, reach_);
        return entryFraction(from_, delta_, lo - reach, hi + reach) <= m_closestHitFraction;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        ColliderRec* rec = filter_.accept(r.m_hitCollisionObject, r.m_localShapeInfo);
        // What the sphere overlaps where it starts is not a hit, as for rays.
        if (!rec || r.m_hitFraction <= 0.0f || r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        const btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal
                                                    : r.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                          r.m_hitNormalLocal;
        hit = makeHit(*rec, r.m_hitPointLocal, normal, r.m_hitFraction * length_);
        found = true;
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
    RaycastHit hit;
    bool found = false;

private:
    static constexpr float kSlack = 0.05f;  // m

    QueryFilter filter_;
    btVector3 from_, delta_;
    float reach_;
    float length_;
};

// Collects each collider touching the probe once, however many contact points Bullet reports for
// it.
class OverlapCollector : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(QueryFilter f, const btCollisionObject* probe) : filter_(f), probe_(probe) {}
    bool needsCollision(btBroadphaseProxy* p) const override { return filter_.passes(p); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet may put the probe on either side of the pair, so the other object and its child
        // index have to be picked from the same side.
        const bool probeFirst = w0->getCollisionObject() == probe_;
        const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        const int index = probeFirst ? index1 : index0;
        if (cp.getDistance() > 1e-4f) return 0;  // near, not touching
        // Contacts carry bare indices; wrapping the index as shape info lets accept() find the
        // compound part as it does for rays.
        btCollisionWorld::LocalShapeInfo info{-1, index};
        ColliderRec* rec = filter_.accept(other, &info);
        if (rec && std::find(found.begin(), found.end(), rec) == found.end()) found.push_back(rec);
        return 0;
    }
    std::vector<ColliderRec*> found;

private:
    QueryFilter filter_;
    const btCollisionObject* probe_;
};

}  // namespace

std::optional<RaycastHit> WorldImpl::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                             uint32_t mask, QueryTriggers triggers, const Rigidbody* ignore) {
    flush();
    const RaySegment s = segment(origin, direction, maxDistance);
    if (!s.valid) return std::nullopt;
    RayCollector cb(QueryFilter{mask, hitTriggers(triggers, queriesHitTriggers), ignore}, s, false);
    world_->rayTest(s.from, s.to, cb);
    if (cb.hits.empty()) return std::nullopt;
    // Several hits can pile up while the ray is being shortened, so the nearest is picked here
    // instead of relying on the order of reports.
    return *std::min_element(cb.hits.begin(), cb.hits.end(),
                             [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

std::vector<RaycastHit> WorldImpl::raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance, uint32_t mask, QueryTriggers triggers,
                                              const Rigidbody* ignore) {
    flush();
    const RaySegment s = segment(origin, direction, maxDistance);
    if (!s.valid) return {};
    RayCollector cb(QueryFilter{mask, hitTriggers(triggers, queriesHitTriggers), ignore}, s, true);
    world_->rayTest(s.from, s.to, cb);
    // Sorting has to come before the duplicates are dropped: if a mesh is hit at 3 and at 7, the
    // first one met is the one at 3. The result stays sorted from near to far.
    std::stable_sort(cb.hits.begin(), cb.hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    // A mesh can be hit on several triangles; each collider is reported once, nearest.
    std::vector<RaycastHit> out;
    for (const RaycastHit& h : cb.hits) {
        if (std::none_of(out.begin(), out.end(), [&](const RaycastHit& o) { return o.collider == h.collider; })) {
            out.push_back(h);
        }
    }
    return out;
}

std::optional<RaycastHit> WorldImpl::sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                                float maxDistance, uint32_t mask, QueryTriggers triggers,
                                                const Rigidbody* ignore) {
    flush();
    const RaySegment s = segment(origin, direction, maxDistance);
    if (!s.valid || !(radius > 0.0f)) return std::nullopt;
    btSphereShape sphere(radius);
    SweepCollector cb(QueryFilter{mask, hitTriggers(triggers, queriesHitTriggers), ignore}, s, radius);
    const btTransform from(btQuaternion::getIdentity(), s.from), to(btQuaternion::getIdentity(), s.to);
    world_->convexSweepTest(&sphere, from, to, cb, 0.0f);
    if (!cb.found) return std::nullopt;
    return cb.hit;
}

std::vector<Collider*> WorldImpl::overlapSphere(const glm::vec3& center, float radius, uint32_t mask,
                                                QueryTriggers triggers) {
    flush();
    if (!(radius > 0.0f)) return {};
    btSphereShape sphere(radius);
    // The probe is never added to the world. It and its shape live on the stack, which is enough
    // because contactTest() is done with them when it returns.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(center)));
    OverlapCollector cb(QueryFilter{mask, hitTriggers(triggers, queriesHitTriggers), nullptr}, &probe);
    world_->contactTest(&probe, cb);
    // Ordering by id makes the result independent of the order in which Bullet finds the contacts.
    std::sort(cb.found.begin(), cb.found.end(), [](const ColliderRec* a, const ColliderRec* b) { return a->id < b->id; });
    std::vector<Collider*> out;
    out.reserve(cb.found.size());
    for (ColliderRec* rec : cb.found) out.push_back(rec->collider);
    return out;
}

}  // namespace engine::detail

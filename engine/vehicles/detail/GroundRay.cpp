/*
 * Finds the nearest solid surface along a segment. The broadphase hands each object near the ray
 * to Sweep, which filters it by body and layer and passes its shapes to testShape; that keeps the
 * nearest hit in one shared Candidate. castGroundRay turns the winner into a GroundHit, and
 * groundRay wraps this for callers that work with engine types. Hits are compared as fractions of
 * the whole segment, so every test must measure along the same from and to.
 */
#include "engine/vehicles/detail/GroundRay.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/detail/PhysicsAccess.h"

namespace engine::detail {

namespace {

// Ray against a box centred at the origin of its frame: the entry fraction and normal,
// or nothing when the ray misses or starts inside.
bool rayBox(const btVector3& from, const btVector3& to, const btVector3& half, btScalar& fraction,
            btVector3& normal) {
    // Slab method: the ray is inside the box while it is between both faces on all three axes,
    // from the latest entry to the earliest exit. For a half size of 1 and a ray from y = 3 to y =
    // -1, the y faces are crossed at 0.5 and 1, so the entry is 0.5 with normal +Y.
    const btVector3 d = to - from;
    btScalar tNear = -std::numeric_limits<btScalar>::max(), tFar = std::numeric_limits<btScalar>::max();
    int axis = -1;
    btScalar sign = 0;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces never crosses them: it misses if it starts outside
        // them, and otherwise the axis sets no limit. This also avoids dividing by almost zero.
        if (std::abs(d[i]) < btScalar(1e-12)) {
            if (from[i] < -half[i] || from[i] > half[i]) return false;
            continue;
        }
        btScalar t1 = (-half[i] - from[i]) / d[i];
        btScalar t2 = (half[i] - from[i]) / d[i];
        // t1 belongs to the negative face, hence normal -1; the swap means the ray enters by the
        // positive face.
        btScalar s = -1;
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1;
        }
        if (t1 > tNear) {
            tNear = t1;
            axis = i;
            sign = s;
        }
        tFar = std::min(tFar, t2);
        if (tNear > tFar || tFar < 0) return false;
    }
    // In turn: no axis gave an entry, the start is inside or on the surface, or the box lies
    // beyond the end.
    if (axis < 0 || tNear <= 0 || tNear > 1) return false;
    fraction = tNear;
    normal.setZero();
    normal[axis] = sign;
    return true;
}

// The nearest hit so far. A null object means no hit, and a hit must be below the starting
// fraction of 1 to count.
struct Candidate {
    btScalar fraction = 1;
    btVector3 normal{0, 1, 0};
    const btCollisionObject* object = nullptr;
    int child = -1;
};

// One shape of an object placed at `world`: exact for boxes, Bullet's narrow phase for
// the rest. Updates `best` when the shape is hit nearer.
void testShape(const btVector3& from, const btVector3& to, const btCollisionObject& object,
               const btCollisionShape& shape, const btTransform& world, int child, Candidate& best) {
    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const auto& box = static_cast<const btBoxShape&>(shape);
        // The ray is moved into the box's frame instead of the box into the world. A rigid
        // transform keeps fractions, so f compares directly with hits on other shapes.
        const btTransform inv = world.inverse();
        btScalar f;
        btVector3 n;
        if (rayBox(inv * from, inv * to, box.getHalfExtentsWithMargin(), f, n) && f < best.fraction) {
            best = {f, world.getBasis() * n, &object, child};
        }
        return;
    }
    btCollisionWorld::ClosestRayResultCallback cb(from, to);
    cb.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    // Starting from the best fraction lets Bullet discard anything farther away.
    cb.m_closestHitFraction = best.fraction;
    btTransform a, b;
    a.setIdentity();
    b.setIdentity();
    a.setOrigin(from);
    b.setOrigin(to);
    btCollisionObjectWrapper wrap(nullptr, &shape, &object, world, -1, -1);
    btCollisionWorld::rayTestSingleInternal(a, b, &wrap, cb);
    // A hit at 0 is a ray that starts inside.
    if (cb.hasHit() && cb.m_closestHitFraction > 0 && cb.m_closestHitFraction < best.fraction) {
        best = {cb.m_closestHitFraction, cb.m_hitNormalWorld.normalized(), &object, child};
    }
}

// Fills in the inverse direction, signs and length that Bullet's broadphase needs to walk its
// tree, then receives each overlapping proxy in process.
struct Sweep : btBroadphaseRayCallback {
    Sweep(const btVector3& from, const btVector3& to, uint32_t mask, const btCollisionObject* self)
        : from(from), to(to), mask(mask), self(self) {
        btVector3 dir = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            // A zero component gets a huge inverse instead of a division by zero.
            m_rayDirectionInverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = dir.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // Returning true means "carry on", so skipped objects do not end the search.
        if (o == self || !o->hasContactResponse()) return true;
        if (!(static_cast<uint32_t>(proxy->m_collisionFilterGroup) & mask)) return true;
        const btCollisionShape* shape = o->getCollisionShape();
        if (shape->isCompound()) {
            const auto* compound = static_cast<const btCompoundShape*>(shape);
            for (int i = 0; i < compound->getNumChildShapes(); ++i) {
                // Parts of one body may sit on different layers.
                const ColliderRec* rec = WorldImpl::resolve(o, i);
                // A part on layer 3 needs bit 3 of the mask; a part without a record is tested
                // anyway.
                if (rec && !((mask >> rec->layer) & 1u)) continue;
                testShape(from, to, *o, *compound->getChildShape(i),
                          o->getWorldTransform() * compound->getChildTransform(i), i, best);
            }
        } else {
            testShape(from, to, *o, *shape, o->getWorldTransform(), -1, best);
        }
        return true;
    }

    btVector3 from, to;
    uint32_t mask;
    const btCollisionObject* self;
    Candidate best;
};

}  // namespace

std::optional<GroundHit> castGroundRay(btCollisionWorld& world, const glm::vec3& from, const glm::vec3& to,
                                       uint32_t layerMask, const btCollisionObject* self) {
    const btVector3 a = toBt(from), b = toBt(to);
    // Written as a negated test so that NaN coordinates are refused along with segments too short
    // to normalize.
    if (!((b - a).length2() > btScalar(1e-12))) return std::nullopt;
    Sweep sweep(a, b, layerMask, self);
    world.getBroadphase()->rayTest(a, b, sweep);
    if (!sweep.best.object) return std::nullopt;
    GroundHit h;
    h.object = sweep.best.object;
    h.child = sweep.best.child;
    h.fraction = float(sweep.best.fraction);
    h.point = from + (to - from) * h.fraction;
    h.normal = toGlm(sweep.best.normal);
    return h;
}

std::optional<RaycastHit> groundRay(PhysicsWorld& world, const glm::vec3& origin, const glm::vec3& direction,
                                    float maxDistance, uint32_t layerMask, const Rigidbody* ignore) {
    const float len = std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
    if (!(len > 1e-6f) || !(maxDistance > 0.0f) || !std::isfinite(maxDistance)) return std::nullopt;
    PhysicsAccess::impl(world).flush();
    const btCollisionObject* self = nullptr;
    // The body serves only as an address to compare against in Sweep.
    if (ignore) self = PhysicsAccess::nativeBody(const_cast<Rigidbody&>(*ignore));
    // Dividing by the length lets callers pass any non-zero direction, and makes fraction *
    // maxDistance a true distance: a fraction of 0.4 over 5 units is 2.
    const glm::vec3 to = origin + direction / len * maxDistance;
    const auto hit = castGroundRay(PhysicsAccess::dynamicsWorld(world), origin, to, layerMask, self);
    if (!hit) return std::nullopt;
    RaycastHit out;
    out.collider = PhysicsAccess::colliderOf(hit->object, hit->child);
    out.rigidbody = PhysicsAccess::rigidbodyOf(hit->object);
    out.point = hit->point;
    out.normal = hit->normal;
    out.distance = hit->fraction * maxDistance;
    return out;
}

}  // namespace engine::detail

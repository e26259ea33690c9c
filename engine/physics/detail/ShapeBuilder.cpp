/*
 * Turns a collider's description into a Bullet shape with the object's scale baked in, plus an
 * offset and a volume. buildShape makes boxes, spheres and capsules itself from the scale's
 * absolute value, and hands meshes to meshShape, which scales every vertex. A mesh with fewer than
 * three vertices comes back with a null shape and zero volume, so callers must test the shape.
 */
#include "engine/physics/detail/ShapeBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/constants.hpp>

#include "engine/physics/detail/BulletMath.h"

namespace engine::detail {

namespace {

// Bullet keeps a collision margin around convex shapes; a tiny shape gets a smaller one
// so the margin does not swallow it.
void fitMargin(btCollisionShape& s, float smallestHalfExtent) {
    // A half extent of 0.1 gives a margin of 0.02; from 0.2 upward it stays at 0.04.
    s.setMargin(std::min(0.04f, std::max(1e-4f, smallestHalfExtent * 0.2f)));
}

BuiltShape meshShape(const ColliderShape& d, const glm::vec3& scale, bool convexOnly) {
    BuiltShape out;
    if (!d.triangles || d.triangles->size() < 3) return out;
    const auto& tris = *d.triangles;
    // Drops vertices past the last whole triangle: 8 vertices give n = 6.
    const size_t n = tris.size() - tris.size() % 3;
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (size_t i = 0; i < n; ++i) {
        lo = glm::min(lo, tris[i] * scale);
        hi = glm::max(hi, tris[i] * scale);
    }
    const glm::vec3 size = hi - lo;
    // The bounding box's volume stands in for the mesh's own; the floor keeps a flat mesh from
    // weighing nothing.
    out.volume = std::max(1e-6f, size.x * size.y * size.z);
    if (convexOnly || d.convex) {
        auto hull = std::make_shared<btConvexHullShape>();
        // Passing false puts off the bounds update, which then runs once after the loop instead of
        // per point.
        for (size_t i = 0; i < n; ++i) hull->addPoint(toBt(tris[i] * scale), false);
        hull->recalcLocalAabb();
        hull->setMargin(0.01f);
        out.shape = hull;
        return out;
    }
    // The shape reads the triangles from the mesh, so the mesh lives as long as the shape.
    auto mesh = std::make_shared<btTriangleMesh>(true, false);
    for (size_t i = 0; i < n; i += 3) {
        mesh->addTriangle(toBt(tris[i] * scale), toBt(tris[i + 1] * scale), toBt(tris[i + 2] * scale), false);
    }
    auto* shape = new btBvhTriangleMeshShape(mesh.get(), true, true);
    // The deleter's captured pointer is what keeps the mesh alive, as Bullet holds only a raw
    // pointer to it.
    out.shape = std::shared_ptr<btCollisionShape>(shape, [mesh](btCollisionShape* s) { delete s; });
    return out;
}

}  // namespace

BuiltShape buildShape(const ColliderShape& d, const glm::vec3& scale, bool convexOnly) {
    const glm::vec3 s = glm::abs(scale);
    BuiltShape out;
    // Uses the signed scale, so a mirrored object mirrors the centre too.
    out.offset = d.center * scale;
    switch (d.kind) {
        case ColliderShape::Kind::Box: {
            const glm::vec3 half = glm::max(glm::abs(d.size * s) * 0.5f, glm::vec3(1e-4f));
            auto box = std::make_shared<btBoxShape>(toBt(half));
            fitMargin(*box, std::min({half.x, half.y, half.z}));
            out.volume = 8.0f * half.x * half.y * half.z;
            out.shape = box;
            break;
        }
        case ColliderShape::Kind::Sphere: {
            const float r = std::max(1e-4f, std::abs(d.radius) * std::max({s.x, s.y, s.z}));
            out.volume = 4.0f / 3.0f * glm::pi<float>() * r * r * r;
            out.shape = std::make_shared<btSphereShape>(r);
            break;
        }
        case ColliderShape::Kind::Capsule: {
            const int axis = std::clamp(d.direction, 0, 2);
            const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
            const float r = std::max(1e-4f, std::abs(d.radius) * across);
            const float length = std::abs(d.height) * s[axis];
            // The height includes both caps, while Bullet wants only the part between them: height
            // 2 and radius 0.5 at unit scale leave 1, and height 1 leaves 0, which becomes a
            // sphere.
            const float cylinder = std::max(0.0f, length - 2.0f * r);
            out.volume = glm::pi<float>() * r * r * cylinder + 4.0f / 3.0f * glm::pi<float>() * r * r * r;
            if (cylinder < 1e-4f) {
                out.shape = std::make_shared<btSphereShape>(r);
            } else if (axis == 0) {
                out.shape = std::make_shared<btCapsuleShapeX>(r, cylinder);
            } else if (axis == 1) {
                out.shape = std::make_shared<btCapsuleShape>(r, cylinder);
            } else {
                out.shape = std::make_shared<btCapsuleShapeZ>(r, cylinder);
            }
            break;
        }
        case ColliderShape::Kind::Mesh: {
            BuiltShape m = meshShape(d, scale, convexOnly);
            // Mesh vertices are already in the object's frame, so the description's centre is not
            // applied.
            m.offset = glm::vec3(0.0f);
            return m;
        }
    }
    return out;
}

}  // namespace engine::detail

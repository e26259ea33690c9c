/*
 * Supplies the triangles of a mesh collider, either from the MeshLibrary or from its own list. The
 * name is looked up on each shape() call, so nothing here holds on to a library mesh between
 * rebuilds.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/MeshLibrary.h"

namespace engine {

void MeshCollider::setTriangles(std::vector<glm::vec3> triangles) {
    triangles_ = std::move(triangles);
    shapeChanged();
}

void MeshCollider::setMesh(std::string name) {
    mesh_ = std::move(name);
    shapeChanged();
}

void MeshCollider::setConvex(bool convex) {
    convex_ = convex;
    shapeChanged();
}

ColliderShape MeshCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Mesh;
    s.convex = convex_;
    if (!mesh_.empty()) {
        s.triangles = Runtime::current().service<MeshLibrary>().find(mesh_);
        // An unknown name leaves the triangles null; the collider's own list is not used as a
        // fallback.
        if (!s.triangles) {
            log::warn("mesh collider on '{}': no mesh named '{}'", gameObject() ? gameObject()->path() : "?", mesh_);
        }
    } else {
        // The list is copied, so a shape already handed out keeps its triangles when
        // setTriangles() replaces them here.
        s.triangles = std::make_shared<const std::vector<glm::vec3>>(triangles_);
    }
    return s;
}

void MeshCollider::reflect(TypeBuilder<MeshCollider>& b) {
    reflectCommon(b);
    // The triangle list is read when the collider joins the world; later changes go
    // through setTriangles.
    b.field("triangles", &MeshCollider::triangles_)
        .property("mesh", &MeshCollider::mesh, &MeshCollider::setMesh)
        .property("convex", &MeshCollider::convex, &MeshCollider::setConvex);
}

}  // namespace engine

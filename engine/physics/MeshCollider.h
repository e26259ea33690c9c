#pragma once

#include <string>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// A triangle mesh: either its own triangle list (three corners per triangle, local
// frame) or a mesh of the MeshLibrary by name; the name wins when both are given. A
// static or kinematic mesh collides as the exact triangles; on a moving rigid body, or
// with `convex` set, its convex hull is used instead, as a dynamic body cannot carry a
// hollow triangle soup.
class MeshCollider : public Collider {
public:
    const std::vector<glm::vec3>& triangles() const { return triangles_; }
    void setTriangles(std::vector<glm::vec3> triangles);
    const std::string& mesh() const { return mesh_; }
    void setMesh(std::string name);
    bool convex() const { return convex_; }
    void setConvex(bool convex);

    ColliderShape shape() const override;
    static void reflect(TypeBuilder<MeshCollider>& b);

private:
    std::vector<glm::vec3> triangles_;
    std::string mesh_;
    bool convex_ = false;
};

}  // namespace engine

/*
 * Stores triangle lists by name, starting with three built-in meshes. All of them enter through
 * add(), and find() shares ownership, so a list outlives its replacement for as long as someone
 * holds it.
 */
#include "engine/physics/MeshLibrary.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
// Two triangles per face, wound so that (b - a) × (c - a) points out of the face.
void addQuad(MeshLibrary::Triangles& t, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
    // The quad is split along the a-c diagonal, and both halves keep the corner order so they face
    // the same way.
    t.insert(t.end(), {a, b, c, a, c, d});
}
}  // namespace

MeshLibrary::MeshLibrary() {
    Triangles plane;
    // Here b - a is (0, 0, 10) and c - a is (10, 0, 10); their cross product (0, 100, 0) points
    // up.
    addQuad(plane, {-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5});
    add("Plane", std::move(plane));

    Triangles quad;
    addQuad(quad, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0});
    add("Quad", std::move(quad));

    const float h = 0.5f;
    Triangles cube;
    addQuad(cube, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h});      // top
    addQuad(cube, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h});  // bottom
    addQuad(cube, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h});      // right
    addQuad(cube, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h});  // left
    addQuad(cube, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h});      // front
    addQuad(cube, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h});  // back
    add("Cube", std::move(cube));
}

void MeshLibrary::add(std::string name, Triangles triangles) {
    if (triangles.size() % 3 != 0) {
        log::warn("mesh '{}' has {} corners, not whole triangles; the last {} are dropped", name, triangles.size(),
                  triangles.size() % 3);
        // Eight corners leave a remainder of 2, so six stay: two triangles.
        triangles.resize(triangles.size() - triangles.size() % 3);
    }
    meshes_[std::move(name)] = std::make_shared<const Triangles>(std::move(triangles));
}

std::shared_ptr<const MeshLibrary::Triangles> MeshLibrary::find(std::string_view name) const {
    auto it = meshes_.find(name);
    return it == meshes_.end() ? nullptr : it->second;
}

}  // namespace engine

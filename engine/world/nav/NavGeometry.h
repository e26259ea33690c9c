#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

// The triangles and solid boxes a navigation mesh is built from, each tagged with a
// navigation area index (see NavMesh::areaFromName). Surfaces of a walkable area
// become floor where they are flat enough; those of a non-walkable area ("Nothing")
// block, as buildings do. Winding does not matter: a surface is walkable from above
// either way.
//
// Triangles are surfaces only: a closed mesh of them is hollow, and the ground inside
// a building made of triangles would still be floor. A box is a solid: nothing
// inside it is floor, and its top is floor when its area is walkable.
class NavGeometry {
public:
    // A box as the unit cube [-0.5, 0.5]³ mapped into the world.
    struct Solid {
        glm::mat4 unitToWorld{1.0f};
        int area = 0;
        bool operator==(const Solid&) const = default;
    };

    uint32_t addVertex(const glm::vec3& p);
    // Indices refer to vertices added before; checked when the mesh is built.
    void addTriangle(uint32_t a, uint32_t b, uint32_t c, int area);
    void addTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, int area);
    // A box of `size` around `center`, both in the space `toWorld` maps from. A box
    // with no thickness along some axis is a surface, not a solid: a box of zero height
    // is a flat floor.
    void addBox(const glm::mat4& toWorld, const glm::vec3& center, const glm::vec3& size, int area);
    void addBox(const glm::vec3& center, const glm::vec3& size, int area);
    void clear();

    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    const std::vector<int>& areas() const { return areas_; }
    const std::vector<Solid>& solids() const { return solids_; }
    size_t triangleCount() const { return areas_.size(); }
    bool empty() const { return areas_.empty(); }

    // Empty when every vertex is finite and every triangle names existing vertices;
    // otherwise the first fault found.
    std::string validate() const;

    bool operator==(const NavGeometry&) const = default;

private:
    std::vector<glm::vec3> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<int> areas_;
    std::vector<Solid> solids_;
};

}  // namespace engine

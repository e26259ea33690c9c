#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/TypeDesc.h"

namespace engine {

class NavGeometry;
class NavMesh;

// Marks its object as navigation geometry for the NavMeshSurface above it: a box
// (`center`, `size` in the object's space; zero height for a floor) or a triangle
// mesh (`vertices`, three `indices` per triangle), of the area named by `area`
// ("Walkable" floor, "Nothing" solid). It follows the object's world transform at
// the moment the mesh is built.
class NavMeshSource : public Component {
public:
    enum class Shape : int32_t { Box, Mesh };

    Shape shape = Shape::Box;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    std::string area = "Walkable";
    std::vector<glm::vec3> vertices;
    std::vector<int32_t> indices;

    // Adds this source's triangles. False, with a warning in the log naming the
    // object, when the area is unknown or the mesh is malformed; nothing is added then.
    bool appendTo(NavGeometry& geometry, const NavMesh& areas) const;

    static void reflect(TypeBuilder<NavMeshSource>& b);
};

template <>
struct EnumNames<NavMeshSource::Shape> {
    static std::vector<std::string> names() { return {"Box", "Mesh"}; }
};

}  // namespace engine

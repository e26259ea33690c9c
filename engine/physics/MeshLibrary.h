#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

// Named triangle meshes that mesh colliders can refer to from scene files: the built-in
// "Plane" (10 × 10 m, facing up), "Quad" (1 × 1 m in the XY plane, facing -Z) and
// "Cube" (1 m, facing out), plus whatever content generators add. A runtime service.
class MeshLibrary {
public:
    using Triangles = std::vector<glm::vec3>;

    MeshLibrary();

    // Adds or replaces a mesh; colliders built afterwards use the new triangles.
    // A list whose length is not a multiple of three loses its incomplete last triangle.
    void add(std::string name, Triangles triangles);
    // Null when no mesh has that name.
    std::shared_ptr<const Triangles> find(std::string_view name) const;

private:
    std::map<std::string, std::shared_ptr<const Triangles>, std::less<>> meshes_;
};

}  // namespace engine

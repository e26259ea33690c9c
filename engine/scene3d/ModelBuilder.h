#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/TypeDesc.h"
#include "engine/scene3d/Model.h"

namespace engine {

// Writes a model part by part, so the catalogue reads as a list of shapes. Each shape
// call adds a part; the modifiers that follow change the part added last.
class ModelBuilder {
public:
    explicit ModelBuilder(std::string name);

    ModelBuilder& box(glm::vec3 position, glm::vec3 size, Color color);
    ModelBuilder& cylinder(glm::vec3 position, glm::vec3 size, Color color);
    ModelBuilder& sphere(glm::vec3 position, glm::vec3 size, Color color);
    ModelBuilder& capsule(glm::vec3 position, glm::vec3 size, Color color);
    ModelBuilder& plane(glm::vec3 position, glm::vec3 size, Color color);
    ModelBuilder& wedge(glm::vec3 position, glm::vec3 size, Color color);
    // A wheel turning about X: `diameter` tall, `width` across, with a lighter hub.
    ModelBuilder& wheel(std::string name, glm::vec3 position, float diameter, float width, Color tyre);

    ModelBuilder& named(std::string name);
    ModelBuilder& rotated(glm::vec3 degrees);
    ModelBuilder& painted();
    ModelBuilder& glowing(Color emission);
    ModelBuilder& patterned(SurfacePattern pattern, glm::vec2 scale = glm::vec2(1.0f));
    // Adds a copy of the last part mirrored to the other side of the model (x → -x);
    // a name ending in "L" becomes "R".
    ModelBuilder& mirrored();

    // The model with its bounds; a model without parts has empty bounds at its origin.
    Model build() const;

private:
    ModelBuilder& add(PrimitiveKind shape, glm::vec3 position, glm::vec3 size, Color color);
    ModelPart& last();
    Model model_;
};

}  // namespace engine

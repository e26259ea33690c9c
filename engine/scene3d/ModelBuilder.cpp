/*
 * Assembles a model from primitives through chained calls and computes its bounds at the end.
 * Shape calls append to the part list, and modifiers reach back through last() to the newest
 * entry, so the order of a chain decides which part is changed. build() works on a copy, which
 * leaves the builder free to take more parts.
 */
#include "engine/scene3d/ModelBuilder.h"

#include <array>
#include <stdexcept>

#include "engine/core/Transform.h"

namespace engine {

ModelBuilder::ModelBuilder(std::string name) { model_.name = std::move(name); }

ModelBuilder& ModelBuilder::add(PrimitiveKind shape, glm::vec3 position, glm::vec3 size, Color color) {
    ModelPart p;
    p.shape = shape;
    p.position = position;
    p.size = size;
    p.color = color;
    model_.parts.push_back(std::move(p));
    return *this;
}

ModelPart& ModelBuilder::last() {
    // A modifier before any shape is a mistake in the catalogue itself.
    if (model_.parts.empty()) throw std::logic_error("model '" + model_.name + "': modifier before any part");
    return model_.parts.back();
}

ModelBuilder& ModelBuilder::box(glm::vec3 p, glm::vec3 s, Color c) { return add(PrimitiveKind::Box, p, s, c); }
ModelBuilder& ModelBuilder::cylinder(glm::vec3 p, glm::vec3 s, Color c) { return add(PrimitiveKind::Cylinder, p, s, c); }
ModelBuilder& ModelBuilder::sphere(glm::vec3 p, glm::vec3 s, Color c) { return add(PrimitiveKind::Sphere, p, s, c); }
ModelBuilder& ModelBuilder::capsule(glm::vec3 p, glm::vec3 s, Color c) { return add(PrimitiveKind::Capsule, p, s, c); }
ModelBuilder& ModelBuilder::plane(glm::vec3 p, glm::vec3 s, Color c) { return add(PrimitiveKind::Plane, p, s, c); }
ModelBuilder& ModelBuilder::wedge(glm::vec3 p, glm::vec3 s, Color c) { return add(PrimitiveKind::Wedge, p, s, c); }

// Adds two parts, tyre then hub, so a modifier chained after this call changes the hub. Both share
// one name and can be turned together.
ModelBuilder& ModelBuilder::wheel(std::string name, glm::vec3 position, float diameter, float width, Color tyre) {
    add(PrimitiveKind::Cylinder, position, {diameter, width, diameter}, tyre);
    // The cylinder's height runs along Y; a quarter roll lays it along X, the axle.
    last().rotation = {0.0f, 0.0f, 90.0f};
    last().name = name;
    // The hub shifts outwards. With width 0.2 at x = 0.8 it is centred at 0.81 and reaches 0.912,
    // just past the tyre's 0.9, while its inner end at 0.708 stays inside.
    const float side = position.x >= 0.0f ? 1.0f : -1.0f;
    add(PrimitiveKind::Cylinder, position + glm::vec3(side * width * 0.05f, 0.0f, 0.0f),
        {diameter * 0.55f, width * 1.02f, diameter * 0.55f}, Color{0.72f, 0.72f, 0.74f, 1.0f});
    last().rotation = {0.0f, 0.0f, 90.0f};
    last().name = std::move(name);
    return *this;
}

ModelBuilder& ModelBuilder::named(std::string name) {
    last().name = std::move(name);
    return *this;
}

ModelBuilder& ModelBuilder::rotated(glm::vec3 degrees) {
    last().rotation = degrees;
    return *this;
}

ModelBuilder& ModelBuilder::painted() {
    last().paint = true;
    return *this;
}

ModelBuilder& ModelBuilder::glowing(Color emission) {
    last().emission = emission;
    return *this;
}

ModelBuilder& ModelBuilder::patterned(SurfacePattern pattern, glm::vec2 scale) {
    last().pattern = pattern;
    last().textureScale = scale;
    return *this;
}

ModelBuilder& ModelBuilder::mirrored() {
    // Copies the part as it is now, so modifiers must come before this call to affect both sides;
    // later ones change only the copy.
    ModelPart copy = last();
    copy.position.x = -copy.position.x;
    // Mirroring in X turns yaw and roll the other way; pitch stays.
    copy.rotation.y = -copy.rotation.y;
    copy.rotation.z = -copy.rotation.z;
    if (!copy.name.empty() && copy.name.back() == 'L') copy.name.back() = 'R';
    model_.parts.push_back(std::move(copy));
    return *this;
}

Model ModelBuilder::build() const {
    Model m = model_;
    // Leaves early so that the huge starting values below never become bounds.
    if (m.parts.empty()) return m;
    glm::vec3 lo(1e30f), hi(-1e30f);
    for (const ModelPart& p : m.parts) {
        const glm::quat r = Transform::fromEuler(p.rotation);
        // Corners of the part's box; every primitive fits inside its unit cube.
        for (int i = 0; i < 8; ++i) {
            // A plane has no thickness: it lies at its part's height.
            const float h = p.shape == PrimitiveKind::Plane ? 0.0f : 0.5f;
            // The three low bits of i pick the signs: i = 5 gives (+0.5, -h, +0.5).
            const glm::vec3 corner((i & 1) ? 0.5f : -0.5f, (i & 2) ? h : -h, (i & 4) ? 0.5f : -0.5f);
            // Scale, then rotate, then move, so the size applies along the part's own axes.
            const glm::vec3 w = p.position + r * (corner * p.size);
            lo = glm::min(lo, w);
            hi = glm::max(hi, w);
        }
    }
    m.boundsMin = lo;
    m.boundsMax = hi;
    return m;
}

}  // namespace engine

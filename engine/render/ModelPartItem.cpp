/*
 * Builds the draw item for one model part: modelPartItem copies the renderer's item, then replaces
 * what the part decides, while modelPartMatrix gives the part's placement within its model.
 */
#include "engine/render/ModelPartItem.h"

#include <algorithm>

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "engine/core/MathHelpers.h"
#include "engine/core/Transform.h"

namespace engine {

glm::mat4 modelPartMatrix(const ModelPart& p) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), p.position);
    m *= glm::mat4_cast(Transform::fromEuler(p.rotation));
    return glm::scale(m, p.size);
}

DrawItem modelPartItem(const DrawItem& base, const ModelPart& p, const glm::mat4& world, bool repaint,
                       glm::vec2 rendererScale) {
    DrawItem item = base;
    item.mesh = p.shape;
    item.world = world;
    // A painted part with `repaint` set keeps the base colour copied above. Otherwise opacities
    // multiply: 0.5 on a base of 0.5 gives 0.25.
    if (!p.paint || !repaint) item.color = glm::vec4(glm::vec3(p.color), p.color.a * base.color.a);
    item.emission = glm::vec3(p.emission) + (p.paint ? base.emission : glm::vec3(0.0f));
    // A part's own markings win; a painted part without any takes the renderer's.
    if (p.pattern != SurfacePattern::None) {
        item.pattern = p.pattern;
        item.uvScale = p.textureScale * rendererScale;
    } else if (!p.paint) {
        item.pattern = SurfacePattern::None;
    }
    item.center = glm::vec3(item.world[3]);
    // Half the unit cube's diagonal, 0.86603, rounded up; a largest scale of 2 gives 1.7322.
    item.radius = 0.8661f * maxAbsScale(item.world);
    // An odd number of flipped axes reverses the triangles' winding.
    item.mirrored = glm::determinant(glm::mat3(item.world)) < 0.0f;
    return item;
}

}  // namespace engine

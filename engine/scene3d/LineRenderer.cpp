/*
 * Supplies line points in world space, and enters or removes the line in the scene's renderables
 * as it is enabled or disabled.
 */
#include "engine/scene3d/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/SceneRenderables.h"

namespace engine {

std::vector<glm::vec3> LineRenderer::worldPoints() const {
    std::vector<glm::vec3> out;
    out.reserve(positions.size() + 1);
    for (const glm::vec3& p : positions) out.push_back(useWorldSpace ? p : transform().transformPoint(p));
    // Closing needs three points or more: A, B, C becomes A, B, C, A, while A, B stays as it is,
    // since the way back would retrace it.
    if (loop && out.size() > 2) out.push_back(out.front());
    return out;
}

void LineRenderer::onEnable() { SceneRenderables::current().add(this); }

void LineRenderer::onDisable() {
    if (SceneRenderables* r = SceneRenderables::find()) r->remove(this);
}

void LineRenderer::reflect(TypeBuilder<LineRenderer>& b) {
    b.field("positions", &LineRenderer::positions)
        .field("width", &LineRenderer::width)
        .field("color", &LineRenderer::color)
        .field("useWorldSpace", &LineRenderer::useWorldSpace)
        .field("loop", &LineRenderer::loop);
}

}  // namespace engine

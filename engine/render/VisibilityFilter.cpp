/*
 * Copies what culling needs out of a camera, then tests each item's bounding sphere against it,
 * leaving the costlier plane tests for last.
 */
#include "engine/render/VisibilityFilter.h"

#include <glm/geometric.hpp>

#include "engine/render/ViewFrustum.h"
#include "engine/scene3d/Camera.h"

namespace engine {

CameraVisibility CameraVisibility::of(const Camera& camera, float aspect) {
    CameraVisibility v;
    v.eye = camera.transform().position();
    v.viewProjection = camera.projectionMatrix(aspect) * camera.viewMatrix();
    v.cullingMask = static_cast<uint32_t>(camera.cullingMask);
    for (int i = 0; i < 32; ++i) v.cullDistances[i] = camera.cullDistance(i);
    return v;
}

void visibleItems(const std::vector<DrawItem>& items, const CameraVisibility& camera, std::vector<uint32_t>& out) {
    out.clear();
    const ViewFrustum frustum(camera.viewProjection);
    for (uint32_t i = 0; i < items.size(); ++i) {
        const DrawItem& it = items[i];
        // The range check must come first: shifting by 32 or more is undefined, and the layer also
        // indexes cullDistances.
        if (it.layer < 0 || it.layer >= 32 || !((camera.cullingMask >> it.layer) & 1u)) continue;
        // An item 50 away with radius 5 counts as 45; the result is negative when the camera is
        // inside the sphere.
        const float nearest = glm::length(it.center - camera.eye) - it.radius;
        if (nearest > camera.cullDistances[it.layer]) continue;
        if (!frustum.intersectsSphere(it.center, it.radius)) continue;
        out.push_back(i);
    }
}

}  // namespace engine

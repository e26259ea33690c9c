/*
 * Answers what a camera draws and where a world point falls in its viewport. Visibility tests
 * chain the layer mask, the view and projection matrices and the layer's cull distance. Cameras
 * enter a shared scene list when enabled and leave it when disabled, and the static queries search
 * that list, so they see enabled cameras only.
 */
#include "engine/scene3d/Camera.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/SceneRenderables.h"

namespace engine {

// Layers out of range are ignored. The list grows only as far as needed: setting layer 3 on an
// empty list makes four entries, and the zeros in the gap mean no distance of their own.
void Camera::setLayerCullDistance(int layer, float metres) {
    if (layer < 0 || layer >= Layers::kCount) return;
    if (layerCullDistances.size() <= size_t(layer)) layerCullDistances.resize(size_t(layer) + 1, 0.0f);
    layerCullDistances[size_t(layer)] = metres;
}

bool Camera::drawsLayer(int layer) const {
    if (layer < 0 || layer >= Layers::kCount) return false;
    // The mask is shifted as unsigned so that a negative value, such as the default -1 for all
    // layers, is read as plain bits.
    return (static_cast<uint32_t>(cullingMask) >> layer) & 1u;
}

float Camera::cullDistance(int layer) const {
    if (layer >= 0 && size_t(layer) < layerCullDistances.size()) {
        const float d = layerCullDistances[size_t(layer)];
        // A layer can shorten the view but never extend it: with farClip 1000 an entry of 1500
        // still gives 1000.
        if (d > 0.0f) return std::min(d, farClip);
    }
    return farClip;
}

bool Camera::fillsWindow() const {
    return viewportPosition.x <= 0.0f && viewportPosition.y <= 0.0f && viewportPosition.x + viewportSize.x >= 1.0f &&
           viewportPosition.y + viewportSize.y >= 1.0f;
}

glm::mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    const glm::vec3 eye = t.position();
    return glm::lookAtLH(eye, eye + t.forward(), t.up());
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
    // A zero, negative or NaN ratio, as from a window without height, falls back to square.
    aspect = aspect > 0.0f ? aspect : 1.0f;
    // A near plane at or past the far one would make every depth NaN; keep a sliver.
    const float nearPlane = std::max(nearClip, 0.01f);
    const float farPlane = std::max(farClip, nearPlane + 0.01f);
    if (orthographic) {
        const float h = std::max(orthographicSize, 0.001f);
        return glm::orthoLH_NO(-h * aspect, h * aspect, -h, h, nearPlane, farPlane);
    }
    // Keeps the tangent of half the angle finite and above zero.
    const float fov = std::clamp(fieldOfView, 1.0f, 179.0f);
    return glm::perspectiveLH_NO(glm::radians(fov), aspect, nearPlane, farPlane);
}

std::optional<glm::vec3> Camera::worldToViewportPoint(const glm::vec3& world, float aspect) const {
    const glm::vec4 view = viewMatrix() * glm::vec4(world, 1.0f);
    // Must come before the division: in perspective clip.w equals view.z, so a point in the
    // camera's plane would divide by zero.
    if (view.z <= 0.0f) return std::nullopt;
    const glm::vec4 clip = projectionMatrix(aspect) * view;
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // Maps -1..1 to 0..1, so 0.5 becomes 0.75. Points beside the viewport are still returned, with
    // values outside 0..1.
    return glm::vec3(ndc * 0.5f + 0.5f, view.z);
}

bool Camera::sees(const glm::vec3& world, int layer, float windowAspect) const {
    if (!drawsLayer(layer)) return false;
    // The viewport's own ratio is needed here: a window ratio of 1.78 with a viewport half as wide
    // and full height gives 0.89.
    const auto p = worldToViewportPoint(world, windowAspect * viewportSize.x / std::max(viewportSize.y, 1e-3f));
    if (!p) return false;
    if (p->z < nearClip || p->z > cullDistance(layer)) return false;
    return p->x >= 0.0f && p->x <= 1.0f && p->y >= 0.0f && p->y <= 1.0f;
}

bool Camera::anySees(const glm::vec3& world, int layer, float windowAspect) {
    SceneRenderables* r = SceneRenderables::find();
    return r && r->anyCamera([&](const Camera& c) { return c.sees(world, layer, windowAspect); });
}

Camera* Camera::live() {
    SceneRenderables* r = SceneRenderables::find();
    if (!r) return nullptr;
    Camera* best = nullptr;
    for (Camera* c : r->cameras()) {
        if (!c->fillsWindow()) continue;
        // With equal depths the camera later in the list wins.
        if (!best || c->depth >= best->depth) best = c;
    }
    return best;
}

void Camera::onEnable() { SceneRenderables::current().add(this); }

void Camera::onDisable() {
    // The list may already be gone when a camera is disabled, and then there is nothing to leave.
    if (SceneRenderables* r = SceneRenderables::find()) r->remove(this);
}

void Camera::reflect(TypeBuilder<Camera>& b) {
    b.field("fieldOfView", &Camera::fieldOfView)
        .field("nearClip", &Camera::nearClip)
        .field("farClip", &Camera::farClip)
        .field("depth", &Camera::depth)
        .field("clearFlags", &Camera::clearFlags)
        .field("backgroundColor", &Camera::backgroundColor)
        .field("cullingMask", &Camera::cullingMask)
        .field("layerCullDistances", &Camera::layerCullDistances)
        .field("viewportPosition", &Camera::viewportPosition)
        .field("viewportSize", &Camera::viewportSize)
        .field("orthographic", &Camera::orthographic)
        .field("orthographicSize", &Camera::orthographicSize)
        .op("SetFieldOfView", &Camera::setFieldOfView)
        .op("SetFarClip", &Camera::setFarClip);
}

}  // namespace engine

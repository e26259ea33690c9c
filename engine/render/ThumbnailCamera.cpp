#include "engine/render/ThumbnailCamera.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace engine {

ViewSetup ThumbnailCamera::frame(glm::vec3 boundsMin, glm::vec3 boundsMax, float yaw, int pixels) {
    const glm::vec3 lo = glm::min(boundsMin, boundsMax), hi = glm::max(boundsMin, boundsMax);
    const glm::vec3 centre = (lo + hi) * 0.5f;
    // A point or a flat model still needs a camera somewhere in front of it.
    const float radius = std::max(glm::length(hi - lo) * 0.5f, 0.01f);
    const float y = glm::radians(kYaw + yaw), p = glm::radians(kPitch);
    const glm::vec3 towardsEye(std::sin(y) * std::cos(p), std::sin(p), std::cos(y) * std::cos(p));
    // Far enough that the sphere around the bounds is inside the field of view: every
    // corner then lies in front of the camera, and the frustum below only tightens.
    const float distance = radius / std::sin(glm::radians(kFieldOfView) * 0.5f);

    ViewSetup v;
    v.eye = centre + towardsEye * distance;
    v.view = glm::lookAtLH(v.eye, centre, glm::vec3(0.0f, 1.0f, 0.0f));
    v.width = v.height = std::max(1, pixels);
    v.clear = Camera::ClearFlags::Nothing;

    // Where the corners fall on the plane one unit in front of the eye; the frustum is
    // cut around them, off centre where perspective makes the model lopsided.
    glm::vec2 least(1e30f), most(-1e30f);
    float nearest = 1e30f, farthest = 0.0f;
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        const glm::vec4 c = v.view * glm::vec4(corner, 1.0f);
        const glm::vec2 onPlane(c.x / c.z, c.y / c.z);
        least = glm::min(least, onPlane);
        most = glm::max(most, onPlane);
        nearest = std::min(nearest, c.z);
        farthest = std::max(farthest, c.z);
    }
    const glm::vec2 middle = (least + most) * 0.5f;
    const float half = std::max({most.x - least.x, most.y - least.y, 1e-4f}) * 0.5f / (1.0f - 2.0f * kMargin);
    const float zNear = std::max(nearest * 0.5f, 1e-3f), zFar = farthest * 2.0f + 1e-3f;
    // A lens of 90 degrees maps that plane one to one onto the picture; the crop then
    // moves the outline's middle to the centre and scales it to fill.
    glm::mat4 crop(1.0f);
    crop[0][0] = crop[1][1] = 1.0f / half;
    crop[3][0] = -middle.x / half;
    crop[3][1] = -middle.y / half;
    v.projection = crop * glm::perspectiveLH_NO(glm::radians(90.0f), 1.0f, zNear, zFar);
    return v;
}

}  // namespace engine

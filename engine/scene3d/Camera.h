#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/TypeDesc.h"

namespace engine {

// A view of the world. Every enabled camera of a shown object is drawn each frame,
// lowest `depth` first, into its viewport (fractions of the window, bottom-left
// origin); the live camera is the deepest one that fills the window.
//
// Culling: a layer outside `cullingMask` is never drawn; an object on a layer with a
// positive entry in `layerCullDistances` (indexed by layer number) is drawn only up to
// that many metres away, and nothing is drawn past `farClip`.
class Camera : public Component {
public:
    enum class ClearFlags : int32_t { Skybox, SolidColor, Depth, Nothing };

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    float depth = 0.0f;
    ClearFlags clearFlags = ClearFlags::Skybox;
    Color backgroundColor{0.36f, 0.55f, 0.78f, 1.0f};
    int32_t cullingMask = -1;
    std::vector<float> layerCullDistances;
    glm::vec2 viewportPosition{0.0f};
    glm::vec2 viewportSize{1.0f};
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height, metres

    void setFieldOfView(float degrees) { fieldOfView = degrees; }
    void setFarClip(float metres) { farClip = metres; }
    void setLayerCullDistance(int layer, float metres);

    bool drawsLayer(int layer) const;
    // How far objects of `layer` are drawn: its cull distance when set, else farClip.
    float cullDistance(int layer) const;
    bool fillsWindow() const;

    // Looks along the object's +Z with its +Y up; +X appears on the right.
    glm::mat4 viewMatrix() const;
    // OpenGL clip space (depth -1..1) for a viewport of the given width/height ratio.
    glm::mat4 projectionMatrix(float aspect) const;
    // (0,0) bottom-left to (1,1) top-right of the viewport, z the distance in front;
    // none for a point behind the camera.
    std::optional<glm::vec3> worldToViewportPoint(const glm::vec3& world, float aspect) const;

    // Whether this camera has `world` in view: inside its viewport, in front of it from
    // the near plane out to how far objects of `layer` are drawn, on a layer it draws.
    // `windowAspect` is the window's width over its height.
    bool sees(const glm::vec3& world, int layer, float windowAspect) const;
    // Whether any enabled camera has `world` in view (the enabled cameras are kept as a
    // list as they are enabled and disabled, so this walks no other component).
    static bool anySees(const glm::vec3& world, int layer, float windowAspect);

    // The deepest enabled camera that fills the window; null when there is none.
    static Camera* live();

    void onEnable() override;
    void onDisable() override;

    static void reflect(TypeBuilder<Camera>& b);
};

template <>
struct EnumNames<Camera::ClearFlags> {
    static std::vector<std::string> names() { return {"Skybox", "SolidColor", "Depth", "Nothing"}; }
};

}  // namespace engine

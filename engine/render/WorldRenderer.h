#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/DrawCollector.h"
#include "engine/render/DrawItem.h"
#include "engine/render/LineStrip.h"
#include "engine/render/MinimapView.h"
#include "engine/render/SceneRenderer.h"

namespace engine {

class FxaaPass;
class MinimapCamera;
class OffscreenPicture;
struct DrawQuality;
class Runtime;

// Draws the running game's world: every enabled camera lowest depth first, each
// into its viewport, with the sun's shadows around the live camera, and the shown
// minimap camera's picture in its corner. The device's quality level chooses what the
// cameras' picture costs (see DrawQuality): drawn at fewer pixels and stretched, with
// cheaper shadows, or at full size with its edges smoothed. The minimap, a plan, is
// drawn sharp at the window's size at every level. Needs a current GL context.
class WorldRenderer {
public:
    WorldRenderer();
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    struct Minimap {
        MinimapView view;
        const MinimapCamera* camera = nullptr;
    };

    // The minimap that was drawn, for the overlay that goes on top of it.
    std::optional<Minimap> draw(glm::ivec2 drawable, glm::ivec2 window);
    const SceneRenderer::Stats& stats() const { return scene_.stats(); }
    // Its meshes and shaders, for other pictures drawn with the same look.
    SceneRenderer& scene() { return scene_; }
    size_t itemCount() const { return items_.size(); }
private:
    // Where the picture is filtered or scaled, binds the offscreen target the cameras
    // draw into; false where the world is drawn straight to the window.
    bool beginOffscreen(const DrawQuality& quality, glm::ivec2 picture, glm::ivec2 drawable);

    DrawCollector collector_;
    SceneRenderer scene_;
    std::vector<DrawItem> items_;
    std::vector<uint32_t> visible_;
    std::vector<LineStrip> lines_;
    std::vector<LineStrip> cameraLines_;
    std::unique_ptr<OffscreenPicture> offscreen_;  // made on first use
    std::unique_ptr<FxaaPass> fxaa_;
    bool offscreenBroken_ = false;  // the driver refused the offscreen target once
    bool warnedNoCamera_ = false;
};

}  // namespace engine

/*
 * Draws one frame of the world. Meshes and line strips are gathered once into shared lists, the
 * shadows are rendered from them, and then each camera, lowest depth first, filters those lists
 * for itself and hands the result to the scene renderer. The cameras' picture goes straight to the
 * window or through an offscreen target that is copied there afterwards. The minimap comes last,
 * from the same lists. The visible-item and camera-line lists are scratch space refilled for each
 * view, so a view must be drawn before the next one is filtered.
 */
#include "engine/render/WorldRenderer.h"

#include <algorithm>

#include <GL/glew.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Device.h"
#include "engine/render/DrawQuality.h"
#include "engine/render/FxaaPass.h"
#include "engine/render/OffscreenPicture.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/VisibilityFilter.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/LineRenderer.h"
#include "engine/scene3d/RenderSettings.h"
#include "engine/scene3d/SceneRenderables.h"
#include "engine/world/minimap/MinimapCamera.h"
#include "engine/world/minimap/MinimapSystem.h"

namespace engine {

namespace {

// Keeps the minimap's own camera out of the camera list, since draw() renders the map separately
// at the end. A camera without a game object counts as an ordinary one.
bool isMinimapObject(const Camera& c) {
    const GameObject* o = c.gameObject();
    return o && o->getComponent<MinimapCamera>() != nullptr;
}

// Keeps the strips whose layer bit is set in `mask`, in their order: mask 5 lets layers 0 and 2
// through. A layer outside 0..31 has no bit, and shifting by it would be undefined, so such a
// strip appears in no view.
void selectLines(const std::vector<LineStrip>& all, uint32_t mask, std::vector<LineStrip>& out) {
    out.clear();
    for (const LineStrip& s : all) {
        if (s.layer >= 0 && s.layer < 32 && ((mask >> s.layer) & 1u)) out.push_back(s);
    }
}

// Shared by the window and the offscreen target, so areas that no viewport covers look alike on
// both paths.
constexpr float kClear[3] = {0.05f, 0.05f, 0.06f};

}  // namespace

WorldRenderer::WorldRenderer() = default;
// Defined here because the unique_ptr members need the complete FxaaPass and OffscreenPicture
// types, which the header only declares.
WorldRenderer::~WorldRenderer() = default;

// The detour is skipped when it would change nothing: no smoothing, and a picture already as large
// as the window. The first failure rules it out for the rest of the run.
bool WorldRenderer::beginOffscreen(const DrawQuality& quality, glm::ivec2 picture, glm::ivec2 drawable) {
    if (offscreenBroken_ || (!quality.smoothEdges && picture == drawable)) return false;
    try {
        if (!offscreen_) offscreen_ = std::make_unique<OffscreenPicture>();
        // draw() uses fxaa_ without a null check, relying on it being made here whenever smoothing
        // is on and this returns true.
        if (quality.smoothEdges && !fxaa_) fxaa_ = std::make_unique<FxaaPass>();
        offscreen_->begin(picture, kClear);
    } catch (const std::exception& e) {
        // Drawn straight to the window instead, full size and hard edged, for the rest
        // of the run.
        log::warn("the world is drawn straight to the window: {}", e.what());
        offscreenBroken_ = true;
        // The exception may come after the target was bound; framebuffer 0 sends the cameras back
        // to the window.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return false;
    }
    return true;
}

std::optional<WorldRenderer::Minimap> WorldRenderer::draw(glm::ivec2 drawable, glm::ivec2 window) {
    glViewport(0, 0, drawable.x, drawable.y);
    // glClear obeys the scissor test, so a rectangle left over from earlier drawing would leave
    // the rest of the window uncleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(kClear[0], kClear[1], kClear[2], 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    scene_.resetStats();
    items_.clear();

    Runtime* rt = Runtime::currentOrNull();
    SceneRenderables* renderables = SceneRenderables::find();
    // The window is already cleared and the counts reset, so a frame without a world comes out
    // blank instead of showing stale contents.
    if (!rt || !renderables) return std::nullopt;

    collector_.collect(renderables->meshes(), items_);
    lines_.clear();
    for (const LineRenderer* l : renderables->lines()) {
        if (!l->gameObject() || !l->gameObject()->activeInHierarchy()) continue;
        lines_.push_back(LineStrip{l->worldPoints(), l->width, l->color, l->gameObject()->layer()});
    }

    std::vector<Camera*> cameras;
    for (Camera* c : renderables->cameras()) {
        if (!isMinimapObject(*c)) cameras.push_back(c);
    }
    // Later cameras draw over earlier ones. The stable sort keeps cameras of equal depth in the
    // order they were listed.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    if (cameras.empty() && !warnedNoCamera_) {
        log::warn("nothing to draw the world with: no camera is enabled");
        warnedNoCamera_ = true;
    }
    // Re-arms the warning, so it is logged once per stretch without cameras and not every frame.
    if (!cameras.empty()) warnedNoCamera_ = false;

    const Device* device = rt->findService<Device>();
    // Without a device to say otherwise the world is drawn in full, as it always was.
    const DrawQuality quality = device ? DrawQuality::forLevel(device->qualityLevel(), RenderSettings::current())
                                       : DrawQuality{};
    const SceneLighting lighting = SceneLighting::from(Light::sun(), RenderSettings::current());
    SceneLighting worldLighting = lighting;
    // The smaller enum value wins, so the quality level can lower the scene's shadow setting but
    // not raise it. `lighting` itself stays unchanged for the minimap.
    worldLighting.shadows = std::min(lighting.shadows, quality.shadows);
    scene_.setShadowResolution(quality.shadowResolution);
    const Camera* live = nullptr;
    // The last match wins, which after the sort is the window-filling camera with the highest
    // depth. If none fills the window, the topmost camera is used.
    for (const Camera* c : cameras) {
        if (c->fillsWindow()) live = c;
    }
    if (!live && !cameras.empty()) live = cameras.back();
    if (live) {
        // Shadows matter most near the player; a square ahead of the camera holds them.
        const float size = std::clamp(live->farClip, 20.0f, 140.0f);
        const glm::vec3 eye = live->transform().position();
        glm::vec3 ahead = live->transform().forward();
        ahead.y = 0.0f;
        // The centre moves 0.3 of the size ahead on the ground plane: a farClip of 1000 gives size
        // 140 and a shift of 42 units. A camera looking straight up or down has no usable
        // horizontal direction to normalise, so the centre stays at the eye.
        const glm::vec3 focus = eye + (glm::length(ahead) > 0.01f ? glm::normalize(ahead) * size * 0.3f : glm::vec3(0.0f));
        scene_.renderShadows(items_, worldLighting, focus, size, quality.coarseShadowsBelow,
                             quality.hideShapesBelow);
    }

    const glm::ivec2 wanted = quality.pictureSize(drawable);
    const bool offscreen = !cameras.empty() && beginOffscreen(quality, wanted, drawable);
    // Viewports are fractions of the picture really being drawn, so a refused offscreen target
    // must fall back to the window's size here.
    const glm::ivec2 picture = offscreen ? wanted : drawable;
    for (const Camera* c : cameras) {
        ViewSetup v;
        v.x = int(c->viewportPosition.x * float(picture.x));
        v.y = int(c->viewportPosition.y * float(picture.y));
        // At least one pixel each way, so that a tiny viewport cannot make the aspect ratio divide
        // by zero.
        v.width = std::max(1, int(c->viewportSize.x * float(picture.x)));
        v.height = std::max(1, int(c->viewportSize.y * float(picture.y)));
        const float aspect = float(v.width) / float(v.height);
        v.view = c->viewMatrix();
        v.projection = c->projectionMatrix(aspect);
        v.eye = c->transform().position();
        v.clear = c->clearFlags;
        v.background = c->backgroundColor;
        v.coarseShapesBelow = quality.coarseShapesBelow;
        v.hideShapesBelow = quality.hideShapesBelow;
        visibleItems(items_, CameraVisibility::of(*c, aspect), visible_);
        selectLines(lines_, uint32_t(c->cullingMask), cameraLines_);
        scene_.drawView(v, worldLighting, items_, visible_, cameraLines_);
    }
    if (offscreen) {
        // Edges are smoothed only at full size; a picture of any other size is stretched, even
        // with smoothing on.
        if (quality.smoothEdges && picture == drawable) {
            fxaa_->resolve(*offscreen_);
        } else {
            offscreen_->stretchTo(drawable);
        }
    }

    // The map is drawn after the cameras' picture has reached the window, or that copy would cover
    // it.
    const MinimapSystem* map = rt->findService<MinimapSystem>();
    const MinimapCamera* mm = map ? map->shownCamera() : nullptr;
    if (!mm || !mm->isActiveAndEnabled()) return std::nullopt;
    auto view = MinimapView::of(*mm, drawable, window);
    if (!view) return std::nullopt;
    const Camera* own = mm->gameObject()->getComponent<Camera>();
    CameraVisibility vis;
    vis.eye = view->view.eye;
    vis.viewProjection = view->view.projection * view->view.view;
    // A Camera on the minimap's object contributes only its layer mask here; without one the map
    // shows every layer.
    vis.cullingMask = own ? uint32_t(own->cullingMask) : 0xFFFFFFFFu;
    // Limits this large keep distance from hiding anything on the map.
    std::fill(std::begin(vis.cullDistances), std::end(vis.cullDistances), 1e9f);
    visibleItems(items_, vis, visible_);
    // The map is a plan, not a view: no fog, no shadows.
    SceneLighting flat = lighting;
    flat.fogMode = 0;
    flat.shadows = Light::Shadows::None;
    // A sun pointing straight down keeps the map's shading the same wherever the scene's sun
    // stands.
    flat.sunDirection = glm::vec3(0.0f, -1.0f, 0.0f);
    selectLines(lines_, vis.cullingMask, cameraLines_);
    view->view.coarseShapesBelow = quality.coarseShapesBelow;
    view->view.hideShapesBelow = quality.hideShapesBelow;
    scene_.drawView(view->view, flat, items_, visible_, cameraLines_);
    return Minimap{*view, mm};
}

}  // namespace engine

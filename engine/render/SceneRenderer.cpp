/*
 * Draws the 3D world with instanced primitives: a depth pass from the sun, then one pass per view.
 * renderShadows comes first; it fills the shadow map and the light matrix, and shadowsReady_ tells
 * setLitUniforms whether they may be used. drawView then draws opaque items, the sky, lines and
 * transparent items, in that order, into whichever framebuffer the caller has bound. Both passes
 * hand lists of item indices to drawBatches, sharing order_ and the instance buffer as scratch
 * space, so each rebuilds its list before drawing.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <GL/glew.h>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "engine/render/DetailPicker.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/SceneShaders.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShadowFit.h"
#include "engine/render/ViewFrustum.h"

namespace engine {

namespace {

// The texture unit for the shadow map. Unit 0 is made active again after binding, so later texture
// binds don't replace the map.
constexpr int kShadowUnit = 1;

// Packs an item into its per-instance record. The spare fourth emission value carries the
// pattern's number, and `uv` holds scale in its first two values and offset in the last two.
void fill(InstanceData& d, const DrawItem& it) {
    std::memcpy(d.world, glm::value_ptr(it.world), sizeof d.world);
    std::memcpy(d.color, glm::value_ptr(it.color), sizeof d.color);
    d.emission[0] = it.emission.r;
    d.emission[1] = it.emission.g;
    d.emission[2] = it.emission.b;
    d.emission[3] = float(static_cast<int>(it.pattern));
    d.uv[0] = it.uvScale.x;
    d.uv[1] = it.uvScale.y;
    d.uv[2] = it.uvOffset.x;
    d.uv[3] = it.uvOffset.y;
    // Normals need the inverse transpose to stay perpendicular under uneven scaling: a size of (2,
    // 1, 1) scales them by (0.5, 1, 1).
    const glm::mat3 n = glm::inverseTranspose(glm::mat3(it.world));
    std::memcpy(d.normal, glm::value_ptr(n), sizeof d.normal);
}

}  // namespace

// Creates the GL objects that live as long as the renderer, so a context must be current. It
// throws if the shadow framebuffer is incomplete, and leaves framebuffer 0 bound.
SceneRenderer::SceneRenderer() {
    // A kind's numeric value is its index in both mesh arrays, here and in drawBatches, so a new
    // kind needs this bound raised.
    for (int k = 0; k < 6; ++k) {
        meshes_[size_t(k)] = std::make_unique<GpuMesh>(makePrimitiveMesh(PrimitiveKind(k)));
        coarseMeshes_[size_t(k)] = std::make_unique<GpuMesh>(makePrimitiveMesh(PrimitiveKind(k), ShapeDetail::Coarse));
    }
    lit_ = std::make_unique<ShaderProgram>("lit", shaders::kLitVertex, shaders::kLitFragment);
    depth_ = std::make_unique<ShaderProgram>("shadow depth", shaders::kDepthVertex, shaders::kDepthFragment);
    line_ = std::make_unique<ShaderProgram>("line", shaders::kLineVertex, shaders::kLineFragment);
    sky_ = std::make_unique<ShaderProgram>("sky", shaders::kSkyVertex, shaders::kSkyFragment);
    glGenBuffers(1, &instanceBuffer_);

    glGenVertexArrays(1, &lineVao_);
    glGenBuffers(1, &lineVbo_);
    glBindVertexArray(lineVao_);
    // The attribute pointers record the buffer bound at this moment. drawLines can therefore
    // refill lineVbo_ without setting them up again.
    glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex), reinterpret_cast<void*>(offsetof(LineVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(LineVertex), reinterpret_cast<void*>(offsetof(LineVertex, color)));
    // The sky takes no vertex attributes, but a core profile still refuses to draw without a
    // vertex array bound.
    glGenVertexArrays(1, &skyVao_);
    glBindVertexArray(0);

    glGenTextures(1, &shadowTexture_);
    allocateShadowMap();
    // Bound again because allocateShadowMap leaves no texture bound.
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes a shadow sampler return the result of a comparison, lit where the reference depth is
    // at most the stored one, instead of the depth itself.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
    // There is no colour attachment, and GL 3.3 counts a framebuffer as incomplete if its draw or
    // read buffer names a missing one. The setting belongs to the bound framebuffer, so it must
    // come before the check.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) throw std::runtime_error("the shadow map framebuffer is incomplete");
}

// Replaces the storage under the same texture name, so the framebuffer attachment and sampling
// settings stay valid. The new contents are undefined until the next shadow pass.
void SceneRenderer::allocateShadowMap() {
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, shadowResolution_, shadowResolution_, 0, GL_DEPTH_COMPONENT,
                 GL_FLOAT, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void SceneRenderer::setShadowResolution(int texels) {
    // Clamped before the comparison, so asking for 10000 again and again settles at 8192 and
    // allocates once.
    texels = std::clamp(texels, 16, 8192);
    if (texels == shadowResolution_) return;
    shadowResolution_ = texels;
    allocateShadowMap();
    // The new storage holds no depths yet, so views go unshadowed until renderShadows runs again.
    shadowsReady_ = false;
}

// Needs the context still current. The meshes and programs are released after this body, by their
// own pointers.
SceneRenderer::~SceneRenderer() {
    glDeleteFramebuffers(1, &shadowFbo_);
    glDeleteTextures(1, &shadowTexture_);
    glDeleteVertexArrays(1, &skyVao_);
    glDeleteBuffers(1, &lineVbo_);
    glDeleteVertexArrays(1, &lineVao_);
    glDeleteBuffers(1, &instanceBuffer_);
}

// Items with equal keys can share one instanced call. For mesh 2, mirrored and coarse: (2 * 2 + 1)
// * 2 + 1 = 11. drawBatches reads the lowest bit as the coarse flag, so it must stay there.
int SceneRenderer::batchKey(const DrawItem& it, const DetailPicker& detail) const {
    const int coarse = detail.pick(it) == ShapeDetail::Coarse ? 1 : 0;
    return (static_cast<int>(it.mesh) * 2 + (it.mirrored ? 1 : 0)) * 2 + coarse;
}

// Draws the items named in `order` with whichever program is current, one call per run of equal
// keys. The caller sets program, blending and depth state first; `order` itself is re-sorted
// unless `keepOrder` is set.
void SceneRenderer::drawBatches(const std::vector<DrawItem>& items, std::vector<uint32_t>& order, bool keepOrder,
                                const DetailPicker& detail) {
    if (order.empty()) return;
    // Keys are stored by item index, not by position in `order`, so sorting doesn't disturb them.
    // Entries outside `order` may be stale and aren't read.
    if (keys_.size() < items.size()) keys_.resize(items.size());
    for (uint32_t i : order) keys_[i] = batchKey(items[i], detail);
    if (!keepOrder) {
        // Stable, so the caller's order, such as near to far, survives within each batch.
        std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return keys_[a] < keys_[b]; });
    }
    instances_.resize(order.size());
    // Filled after sorting, so instance i belongs to order[i] and each batch is one unbroken
    // stretch of the buffer.
    for (size_t i = 0; i < order.size(); ++i) fill(instances_[i], items[order[i]]);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances_.size() * sizeof(InstanceData)), instances_.data(),
                 GL_STREAM_DRAW);
    size_t start = 0;
    // Keys 4, 4, 5, 8 give runs of two, one and one: three draw calls.
    while (start < order.size()) {
        const DrawItem& first = items[order[start]];
        const int key = keys_[order[start]];
        size_t end = start + 1;
        while (end < order.size() && keys_[order[end]] == key) ++end;
        // Mirroring reverses winding, so the front face flips with it; otherwise culling would
        // remove the near sides and show the far ones.
        glFrontFace(first.mirrored ? GL_CCW : GL_CW);
        const auto& meshes = (key & 1) ? coarseMeshes_ : meshes_;
        meshes[size_t(first.mesh)]->drawInstanced(instanceBuffer_, start, end - start);
        stats_.drawCalls += 1;
        stats_.instances += int(end - start);
        start = end;
    }
    glFrontFace(GL_CW);
}

// Draws the casters' depths as seen along the sun's direction. With shadows off or a black sun it
// returns early with shadowsReady_ false, which makes the views unshadowed.
void SceneRenderer::renderShadows(const std::vector<DrawItem>& items, const SceneLighting& lighting,
                                  const glm::vec3& focus, float size, float coarseBelow, float hideBelow) {
    shadowsReady_ = false;
    if (lighting.shadows == Light::Shadows::None || glm::length(lighting.sunColor) <= 0.0f) return;
    lightViewProj_ = fitShadowMap(focus, lighting.sunDirection, size, shadowResolution_);
    const ViewFrustum frustum(lightViewProj_);
    const DetailPicker detail =
        DetailPicker::forMap(float(shadowResolution_) / std::max(size, 1.0f), coarseBelow, hideBelow);
    order_.clear();
    for (uint32_t i = 0; i < items.size(); ++i) {
        const DrawItem& it = items[i];
        // A flat plane lies on what it would shade (ground, roads, markings): casting
        // would only fill the whole map for nothing.
        if (!it.castShadows || it.transparent() || it.mesh == PrimitiveKind::Plane) continue;
        if (detail.hides(it) || !frustum.intersectsSphere(it.center, it.radius)) continue;
        order_.push_back(i);
    }
    // The caller may be drawing into an offscreen target, so its binding is put back at the end.
    // The viewport isn't; drawView sets its own.
    GLint previousFbo = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glViewport(0, 0, shadowResolution_, shadowResolution_);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Only the faces towards the sun are drawn: every caster is a closed shape, so each
    // face away from it lies behind one towards it and never wins the depth test, and
    // skipping those halves the map's filling. The offset keeps lit surfaces from
    // shadowing themselves.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    depth_->use();
    depth_->set("uViewProj", lightViewProj_);
    drawBatches(items, order_, false, detail);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previousFbo));
    // Set even when nothing was cast: the cleared map is then valid and simply holds no casters.
    shadowsReady_ = true;
}

// Makes the lit program current and loads the view, light, fog and shadow values. Shadow mode is 0
// for none, 1 for hard and 2 for soft; it stays 0 when this frame's map wasn't drawn, whatever the
// lighting asks for.
void SceneRenderer::setLitUniforms(const ViewSetup& view, const SceneLighting& l) {
    lit_->use();
    lit_->set("uViewProj", view.projection * view.view);
    lit_->set("uLightViewProj", lightViewProj_);
    lit_->set("uEye", view.eye);
    lit_->set("uSunDir", l.sunDirection);
    lit_->set("uSunColor", l.sunColor);
    lit_->set("uAmbientSky", l.ambientSky);
    lit_->set("uAmbientGround", l.ambientGround);
    lit_->set("uFogMode", l.fogMode);
    lit_->set("uFogColor", l.fogColor);
    lit_->set("uFogDensity", l.fogDensity);
    lit_->set("uFogStart", l.fogStart);
    lit_->set("uFogEnd", l.fogEnd);
    const bool shadows = shadowsReady_ && l.shadows != Light::Shadows::None;
    lit_->set("uShadowMode", shadows ? (l.shadows == Light::Shadows::Soft ? 2 : 1) : 0);
    lit_->set("uShadowStrength", l.shadowStrength);
    lit_->set("uShadowTexel", 1.0f / float(shadowResolution_));
    lit_->set("uShadowMap", kShadowUnit);
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glActiveTexture(GL_TEXTURE0);
}

void SceneRenderer::drawSky(const ViewSetup& view, const SceneLighting& l) {
    const glm::vec3 zenith = glm::vec3(view.background);
    // Fog colours the horizon so that distant fogged things blend into it. Without fog it is the
    // zenith moved 45 % towards white: 0.2 becomes 0.2 * 0.55 + 0.45 = 0.56.
    const glm::vec3 horizon = l.fogMode != 0 ? l.fogColor : glm::mix(zenith, glm::vec3(1.0f), 0.45f);
    sky_->use();
    sky_->set("uInverseViewProj", glm::inverse(view.projection * view.view));
    sky_->set("uZenith", zenith);
    sky_->set("uHorizon", horizon);
    sky_->set("uGround", glm::mix(horizon, l.ambientGround, 0.5f));
    // The cleared depth equals the far plane's, so GL_LESS would reject the sky everywhere. The
    // depth test, depth writes and culling are put back below for the passes that follow.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    stats_.drawCalls += 1;
}

// Turns the strips into ribbons built for this view's eye, so the vertices are rebuilt for each
// view, and draws them in one call. Fog and eye uniforms must already be set, as drawView does.
void SceneRenderer::drawLines(const ViewSetup& view, const std::vector<LineStrip>& lines) {
    lineVertices_.clear();
    for (const LineStrip& s : lines) appendRibbon(s.points, s.width, s.color, view.eye, lineVertices_);
    if (lineVertices_.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(lineVertices_.size() * sizeof(LineVertex)), lineVertices_.data(),
                 GL_STREAM_DRAW);
    line_->use();
    line_->set("uViewProj", view.projection * view.view);
    // A ribbon has no inside, so it must show whichever way its triangles wind.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(lineVao_);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(lineVertices_.size()));
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    stats_.drawCalls += 1;
}

void SceneRenderer::drawView(const ViewSetup& view, const SceneLighting& lighting, const std::vector<DrawItem>& items,
                             const std::vector<uint32_t>& visible, const std::vector<LineStrip>& lines) {
    glViewport(view.x, view.y, view.width, view.height);
    glScissor(view.x, view.y, view.width, view.height);
    // The viewport doesn't limit glClear, but the scissor box does; without it, clearing a small
    // view would wipe the whole target.
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    using CF = Camera::ClearFlags;
    if (view.clear == CF::SolidColor || view.clear == CF::Skybox) {
        glClearColor(view.background.r, view.background.g, view.background.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (view.clear == CF::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    setLitUniforms(view, lighting);
    order_.clear();
    std::vector<uint32_t> transparent;
    const DetailPicker detail = DetailPicker::forView(view);
    for (uint32_t i : visible) {
        // Items the picker hides go in neither list; the rest are split because they need opposite
        // depth orders.
        if (!detail.hides(items[i])) (items[i].transparent() ? transparent : order_).push_back(i);
    }
    // Near things first, so the depth test spares the shading of what they hide.
    std::stable_sort(order_.begin(), order_.end(), [&](uint32_t a, uint32_t b) {
        // Compares the nearest point of each bounding sphere: distance 10 with radius 4 counts as
        // 6 and goes before distance 8 with radius 1, which counts as 7.
        return glm::length(items[a].center - view.eye) - items[a].radius <
               glm::length(items[b].center - view.eye) - items[b].radius;
    });
    drawBatches(items, order_, false, detail);
    // The sky last, at the far plane: only the pixels nothing covers are shaded.
    if (view.clear == CF::Skybox) drawSky(view, lighting);

    line_->use();
    line_->set("uEye", view.eye);
    line_->set("uFogMode", lighting.fogMode);
    line_->set("uFogColor", lighting.fogColor);
    line_->set("uFogDensity", lighting.fogDensity);
    line_->set("uFogStart", lighting.fogStart);
    line_->set("uFogEnd", lighting.fogEnd);
    drawLines(view, lines);

    if (!transparent.empty()) {
        // Far to near, each on its own, so what is behind shows through what is in front.
        std::stable_sort(transparent.begin(), transparent.end(), [&](uint32_t a, uint32_t b) {
            return glm::length(items[a].center - view.eye) > glm::length(items[b].center - view.eye);
        });
        // The line program is current by now, so the lit one must be selected again.
        setLitUniforms(view, lighting);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Transparent items still test against opaque depth but don't write their own, so one
        // can't cut away another.
        glDepthMask(GL_FALSE);
        std::vector<uint32_t> one(1);
        for (uint32_t i : transparent) {
            one[0] = i;
            drawBatches(items, one, true, detail);
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine

#pragma once

#include <array>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/DrawItem.h"
#include "engine/render/InstanceData.h"
#include "engine/render/LineRibbon.h"
#include "engine/render/LineStrip.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/ViewSetup.h"

namespace engine {

class GpuMesh;
struct DetailPicker;
class ShaderProgram;

// Draws the frame's items with OpenGL: a shadow map from the sun, then each camera's
// pass (sky, opaque items instanced by shape, lines, transparent items back to
// front). Needs a current GL 3.3 core context for its whole life.
class SceneRenderer {
public:
    struct Stats {
        int drawCalls = 0;
        int instances = 0;
    };

    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // The shadow map's texels along a side (2048 until told otherwise).
    void setShadowResolution(int texels);
    int shadowResolution() const { return shadowResolution_; }
    // Renders the sun's shadow map around `focus`, covering `size` metres. Without
    // shadows in `lighting` the map is left alone and passes ignore it.
    // Round casters spanning fewer than `coarseBelow` texels of radius are drawn
    // coarser, casters under `hideBelow` texels not at all.
    void renderShadows(const std::vector<DrawItem>& items, const SceneLighting& lighting, const glm::vec3& focus,
                       float size, float coarseBelow = 0.0f, float hideBelow = 0.0f);
    void drawView(const ViewSetup& view, const SceneLighting& lighting, const std::vector<DrawItem>& items,
                  const std::vector<uint32_t>& visible, const std::vector<LineStrip>& lines);

    const Stats& stats() const { return stats_; }
    void resetStats() { stats_ = {}; }

private:
    // Sorts `order` by mesh (unless `keepOrder`) and draws each run of one mesh, in the
    // form `detail` picks for each item, as one instanced call.
    void drawBatches(const std::vector<DrawItem>& items, std::vector<uint32_t>& order, bool keepOrder,
                     const DetailPicker& detail);
    int batchKey(const DrawItem& item, const DetailPicker& detail) const;
    void drawSky(const ViewSetup& view, const SceneLighting& lighting);
    void drawLines(const ViewSetup& view, const std::vector<LineStrip>& lines);
    void setLitUniforms(const ViewSetup& view, const SceneLighting& lighting);
    void allocateShadowMap();

    std::array<std::unique_ptr<GpuMesh>, 6> meshes_, coarseMeshes_;
    std::unique_ptr<ShaderProgram> lit_, depth_, line_, sky_;
    unsigned instanceBuffer_ = 0;
    unsigned lineVao_ = 0, lineVbo_ = 0, skyVao_ = 0;
    unsigned shadowFbo_ = 0, shadowTexture_ = 0;
    glm::mat4 lightViewProj_{1.0f};
    int shadowResolution_ = 2048;
    bool shadowsReady_ = false;
    std::vector<InstanceData> instances_;
    std::vector<uint32_t> order_;
    std::vector<int> keys_;  // by item index, for the batch being drawn
    std::vector<LineVertex> lineVertices_;
    Stats stats_;
};

}  // namespace engine

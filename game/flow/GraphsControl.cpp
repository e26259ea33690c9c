/*
 * Picks a row of quality settings from the device's memory size and applies it to cameras, light
 * and terrain. Enabling the component schedules SetCullDistanceLayerMask, which finds the tier
 * index and uses it twice: in the fixed table here and in the scene's Cam_Far list. Those two must
 * therefore stay in the same order. Unwired cameras, light or terrain are skipped without stopping
 * the rest.
 */
#include "game/flow/GraphsControl.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Device.h"

namespace game {

namespace {

struct Tier {
    int upToMb;  // inclusive; the last tier has no upper bound
    bool shadows;
    float pixelError;
    float treeDistance;
    float billboardDistance;
    bool drawing;
};

// Rows must stay in ascending order of upToMb, because tierOf takes the first match. The first two
// rows hold the same settings, so those tiers can differ only through Cam_Far.
constexpr std::array<Tier, 5> kTiers{{
    {2200, false, 200.0f, 0.0f, 0.0f, false},
    {3800, false, 200.0f, 0.0f, 0.0f, false},
    {4200, false, 200.0f, 5.0f, 5.0f, false},
    {6200, true, 200.0f, 5.0f, 5.0f, true},
    {0, true, 50.0f, 5.0f, 5.0f, true},
}};

}  // namespace

int GraphsControl::tierOf(int memoryMb) {
    // The loop stops before the last row, so its bound of 0 is never compared. 3800 MB gives tier
    // 1, 3801 gives tier 2, and 6201 falls through to tier 4.
    for (int i = 0; i + 1 < static_cast<int>(kTiers.size()); ++i) {
        if (memoryMb <= kTiers[static_cast<size_t>(i)].upToMb) return i;
    }
    return static_cast<int>(kTiers.size()) - 1;
}

// The string matches the operation name registered in reflect; rename both together.
void GraphsControl::onEnable() { invoke("SetCullDistanceLayerMask", 0.5f); }

void GraphsControl::SetCullDistanceLayerMask() {
    engine::log::info("Culling");
    const int memory = engine::Runtime::current().service<engine::Device>().systemMemoryMb();
    const int index = tierOf(memory);
    const Tier& tier = kTiers[static_cast<size_t>(index)];
    if (index < static_cast<int>(Cam_Far.size())) {
        CameraFar(Cam_Far[static_cast<size_t>(index)]);
    } else {
        // A scene with too short a list keeps its cameras as they are rather than
        // reading past the list's end.
        engine::log::warn("GraphsControl: no far distance for memory tier {} ({} MB)", index, memory);
    }
    // Only the first light in the list is changed; further entries keep their own shadows.
    if (!Light.empty() && Light[0]) {
        Light[0]->setShadows(tier.shadows ? engine::Light::Shadows::Soft : engine::Light::Shadows::None);
    }
    ConfigureTerrain(tier.pixelError, tier.treeDistance, tier.billboardDistance, tier.drawing);
}

void GraphsControl::CameraFar(float distance) {
    for (const auto& c : cam) {
        if (c) c->setFarClip(distance);
    }
}

void GraphsControl::ConfigureTerrain(float heightmapPixelError, float treeDistance, float treeBillboardDistance,
                                     bool enableDrawing) {
    if (!terrain) return;
    terrain->heightmapPixelError = heightmapPixelError;
    terrain->treeDistance = treeDistance;
    terrain->treeBillboardDistance = treeBillboardDistance;
    // One flag drives both foliage drawing and instancing, so the tiers below 3 switch both off.
    terrain->drawTreesAndFoliage = enableDrawing;
    terrain->drawInstanced = enableDrawing;
}

void GraphsControl::reflect(engine::TypeBuilder<GraphsControl>& b) {
    b.field("Cam_Far", &GraphsControl::Cam_Far)
        .field("cam", &GraphsControl::cam)
        .field("Light", &GraphsControl::Light)
        .field("terrain", &GraphsControl::terrain)
        .op("SetCullDistanceLayerMask", &GraphsControl::SetCullDistanceLayerMask)
        .op("CameraFar", &GraphsControl::CameraFar);
}

}  // namespace game

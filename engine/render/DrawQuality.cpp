#include "engine/render/DrawQuality.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/scene3d/RenderSettings.h"

namespace engine {

namespace {

using S = Light::Shadows;

// Half the resolution is a quarter of the pixels to shade; it is stretched back up with
// hard edges, each picture pixel a block of window pixels.
constexpr std::array<DrawQuality, 6> kLevels{{
    {0.5f, S::None, 1024, false, 32.0f, 32.0f, 1.0f},
    {0.5f, S::Hard, 1024, false, 32.0f, 32.0f, 1.0f},
    {0.75f, S::Hard, 1024, false, 24.0f, 24.0f, 1.0f},
    {0.75f, S::Hard, 1024, false, 24.0f, 24.0f, 1.0f},
    {1.0f, S::Soft, 2048, false, 8.0f, 4.0f, 0.5f},
    {1.0f, S::Soft, 2048, false, 8.0f, 4.0f, 0.5f},
}};

}  // namespace

DrawQuality DrawQuality::forLevel(int level, const RenderSettings& settings) {
    DrawQuality q = kLevels[size_t(std::clamp(level, 0, int(kLevels.size()) - 1))];
    q.smoothEdges = settings.smoothsEdges(level) && q.renderScale >= 1.0f;
    return q;
}

glm::ivec2 DrawQuality::pictureSize(glm::ivec2 drawable) const {
    const auto scaled = [this](int n) { return std::max(1, int(std::lround(float(n) * renderScale))); };
    return {scaled(drawable.x), scaled(drawable.y)};
}

}  // namespace engine

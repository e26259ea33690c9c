#pragma once

#include <algorithm>

#include <glm/vec4.hpp>
#include <imgui.h>

// For the renderer's own source files only: it names ImGui, which stays inside the
// renderer.
namespace engine {

// A colour as ImGui draws it: each channel clamped to 0..1, the alpha scaled by `alpha`.
inline ImU32 packedColor(const glm::vec4& c, float alpha = 1.0f) {
    const auto ch = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    return ImGui::ColorConvertFloat4ToU32(ImVec4(ch(c.r), ch(c.g), ch(c.b), ch(c.a * alpha)));
}

}  // namespace engine

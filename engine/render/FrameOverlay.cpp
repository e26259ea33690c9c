/*
 * Prints the averaged frame times and the caller's draw counts in a small ImGui window. ImGui
 * keeps no widgets from one frame to the next, so draw has to run in each frame that should show
 * it; while hidden it returns before touching ImGui.
 */
#include "engine/render/FrameOverlay.h"

#include <imgui.h>

#include "engine/render/FrameStats.h"

namespace engine {

void FrameOverlay::draw(const FrameStats& stats, const Extra& extra) const {
    if (!shown_) return;
    const FrameStats::Sample avg = stats.average();
    ImGui::SetNextWindowPos(ImVec2(10.0f, 10.0f), ImGuiCond_Always);
    ImGui::SetNextWindowBgAlpha(0.7f);
    // NoInputs lets the mouse pass through to whatever lies beneath the window.
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                   ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoSavedSettings |
                                   ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;
    if (ImGui::Begin("Frame time", nullptr, flags)) {
        ImGui::Text("%.1f fps  (%.2f ms a frame)", stats.fps(), avg.frame * 1000.0);
        ImGui::Separator();
        ImGui::Text("logic    %6.2f ms", avg.logic * 1000.0);
        ImGui::Text("physics  %6.2f ms", avg.physics * 1000.0);
        ImGui::Text("drawing  %6.2f ms", avg.drawing * 1000.0);
        ImGui::Separator();
        ImGui::Text("%zu items, %d instances, %d draw calls", extra.items, extra.instances, extra.drawCalls);
        ImGui::TextUnformatted(extra.renderer.c_str());
    }
    // ImGui requires End after every Begin, even one that returned false, so it stays outside the
    // if.
    ImGui::End();
}

}  // namespace engine

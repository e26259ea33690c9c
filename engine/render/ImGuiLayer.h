#pragma once

#include "engine/render/FontSet.h"

struct ImDrawList;

namespace engine {

class Window;

// Dear ImGui over the window: the draw lists the HUD is drawn with, the fonts, and the
// frame-time overlay. ImGui's own input handling is not used (the HUD is the game's
// UI, not ImGui widgets), so no settings file and no keyboard navigation.
class ImGuiLayer {
public:
    explicit ImGuiLayer(Window& window);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    void beginFrame();
    // Draws everything queued this frame into the current framebuffer.
    void endFrame();

    // Drawn behind ImGui's own windows: the HUD goes here.
    ImDrawList* backgroundList() const;
    const FontSet& fonts() const { return fonts_; }

private:
    FontSet fonts_;
};

}  // namespace engine

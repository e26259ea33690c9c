/*
 * Holds the Dear ImGui context, its SDL and OpenGL back ends and the HUD fonts for as long as the
 * object lives. The constructor creates the context, loads the fonts into its atlas and then
 * starts the back ends. In each frame beginFrame comes first, then whatever draws through ImGui or
 * backgroundList, then endFrame, which renders it all.
 */
#include "engine/render/ImGuiLayer.h"

#include <filesystem>
#include <stdexcept>

#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include "engine/core/Log.h"
#include "engine/render/Window.h"

namespace engine {

namespace {

constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";

// Latin with its accents, the typographic quotes and dashes, and currency signs.
const ImWchar kGlyphs[] = {0x0020, 0x00FF, 0x0100, 0x017F, 0x2000, 0x206F, 0x20A0, 0x20CF, 0x2190, 0x21FF, 0};

ImFont* loadFace(const char* file, float size, ImFont* fallback) {
    const std::string path = std::string(kFontDir) + file;
    // Checked first because AddFontFromFileTTF can assert on a file it cannot open. With a null
    // fallback a missing file is not logged here, and the caller gets null to act on.
    if (!std::filesystem::exists(path)) {
        if (fallback) log::info("font {} is not installed; using the regular face", path);
        return fallback;
    }
    ImFontConfig cfg;
    cfg.OversampleH = 2;
    cfg.OversampleV = 2;
    // The atlas keeps the pointer to kGlyphs instead of copying the ranges, so that array must
    // outlive this call.
    ImFont* f = ImGui::GetIO().Fonts->AddFontFromFileTTF(path.c_str(), size, &cfg, kGlyphs);
    return f ? f : fallback;
}

}  // namespace

ImGuiLayer::ImGuiLayer(Window& window) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    fonts_.regular = loadFace("DejaVuSans.ttf", fonts_.bakedSize, nullptr);
    if (!fonts_.regular) {
        log::warn("DejaVu Sans is not installed ({}DejaVuSans.ttf; package fonts-dejavu-core); using ImGui's font",
                  kFontDir);
        fonts_.regular = io.Fonts->AddFontDefault();
        // ImGui's default font is a 13-pixel face, so the baked size has to follow before the
        // remaining faces are loaded at it.
        fonts_.bakedSize = 13.0f;
    }
    fonts_.bold = loadFace("DejaVuSans-Bold.ttf", fonts_.bakedSize, fonts_.regular);
    fonts_.italic = loadFace("DejaVuSans-Oblique.ttf", fonts_.bakedSize, fonts_.regular);
    // Falls back to bold, which may itself already be the regular face, so the chain ends at
    // regular.
    fonts_.boldItalic = loadFace("DejaVuSans-BoldOblique.ttf", fonts_.bakedSize, fonts_.bold);
    // ImGui's own windows (the frame-time overlay) use a small face; HUD text scales
    // the large ones.
    if (ImFont* small = loadFace("DejaVuSans.ttf", 16.0f, nullptr)) io.FontDefault = small;
    if (!ImGui_ImplSDL2_InitForOpenGL(static_cast<SDL_Window*>(window.sdlWindow()), window.glContext()) ||
        !ImGui_ImplOpenGL3_Init("#version 330 core")) {
        ImGui::DestroyContext();
        throw std::runtime_error("the UI layer cannot start on this OpenGL context");
    }
}

ImGuiLayer::~ImGuiLayer() {
    // The back ends keep their state through the ImGui context, so they must shut down before it
    // is destroyed.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void ImGuiLayer::beginFrame() {
    // The back ends go first because they supply the display size, elapsed time and renderer
    // objects that NewFrame relies on.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
}

void ImGuiLayer::endFrame() {
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

ImDrawList* ImGuiLayer::backgroundList() const { return ImGui::GetBackgroundDrawList(); }

}  // namespace engine

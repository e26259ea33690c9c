#include "engine/render/WindowLoop.h"

#include <algorithm>
#include <chrono>
#include <ostream>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/DisplaySettings.h"
#include "engine/render/AdOverlay.h"
#include "engine/render/AudioBridge.h"
#include "engine/render/AudioDevice.h"
#include "engine/render/FrameOverlay.h"
#include "engine/render/FramePacer.h"
#include "engine/render/FrameStats.h"
#include "engine/render/ImGuiLayer.h"
#include "engine/render/InputFeeder.h"
#include "engine/render/MinimapOverlay.h"
#include "engine/render/NotificationToasts.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteTextures.h"
#include "engine/render/UiDrawer.h"
#include "engine/render/UiInteraction.h"
#include "engine/render/Window.h"
#include "engine/render/WorldRenderer.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/UiFrame.h"
#include "engine/world/minimap/MinimapRoute.h"
#include "engine/world/minimap/MinimapSystem.h"

namespace engine {

namespace {

// Seconds on a clock that is not moved by changes to the system time. Its zero point is arbitrary,
// so a reading means something only against another one.
double now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

constexpr double kLongestFrame = 0.25;  // a stall (a drag of the window) counts as no more
// How long the window stays up at the end to name what could not be saved.
constexpr double kLastWordsSeconds = 4.0;

std::string listed(const std::vector<std::string>& keys) {
    constexpr size_t kNamed = 6;
    std::string text;
    for (size_t i = 0; i < keys.size() && i < kNamed; ++i) text += (i ? ", " : "") + keys[i];
    if (keys.size() > kNamed) text += " and " + std::to_string(keys.size() - kNamed) + " more";
    return text;
}

}  // namespace

struct WindowLoop::Parts {
    Parts(Window& w, Runtime& r, Settings s)
        : window(w), runtime(r), settings(std::move(s)), ui(w), bridge(audio.mixer()), pacer(settings.fps) {}

    Window& window;
    Runtime& runtime;
    Settings settings;
    ImGuiLayer ui;
    WorldRenderer world;
    SpriteTextures sprites;
    AudioDevice audio;
    AudioBridge bridge;
    InputFeeder feeder;
    UiInteraction interaction;
    UiDrawer drawer;
    MinimapOverlay minimapOverlay;
    NotificationToasts toasts;
    AdOverlay ads;
    FrameStats stats;
    FrameOverlay overlay;
    FramePacer pacer;
    std::vector<WindowEvent> events;

    uint64_t displayRevision = 0;

    // The window as it is now, for the game to show.
    void reportDisplay() {
        DisplaySettings& d = runtime.service<DisplaySettings>();
        const glm::ivec2 s = window.size();
        DisplaySettings::Mode m = d.current();
        m.fullscreen = window.fullscreen();
        // A fullscreen window's size is the screen's; the window size stays what it was.
        if (!m.fullscreen) {
            m.width = s.x;
            m.height = s.y;
        }
        m.vsync = window.vsync();
        m.frameCap = pacer.fps();
        d.setCurrent(m);
    }

    // What the game asked of the window since the last frame, applied at once.
    void applyDisplay() {
        DisplaySettings& d = runtime.service<DisplaySettings>();
        if (d.revision() == displayRevision) return;
        displayRevision = d.revision();
        const DisplaySettings::Mode want = d.wanted();
        if (d.askedWindowSize()) window.setSize(want.width, want.height);
        if (d.askedFullscreen()) window.setFullscreen(want.fullscreen);
        if (d.askedVsync() && !window.setVsync(want.vsync)) log::warn("the display refuses vsync {}", want.vsync ? "on" : "off");
        if (d.askedFrameCap()) pacer.setFps(want.frameCap > 0 ? std::optional<double>(want.frameCap) : std::nullopt);
        reportDisplay();
    }

    double lastStart = -1.0;
    double closingUntil = -1.0;  // >= 0: the run is ending, the window shows why it waits
    unsigned stopRequestsSeen = 0;
    double physicsEnd = 0.0;
    double startedAt = 0.0;
    unsigned long long frames = 0;
    bool typing = false;
    bool hidden = false;
    bool screenSaverAllowed = true;
    int status = 0;
    std::ostream* out = nullptr;
    std::ostream* err = nullptr;
    // Last, so it is let go first.
    HookHandle physicsEndHook;

    // At the end of a run: true when the player must first be told that some changes
    // could not be stored, and the window stays up a moment to say which.
    bool holdForLastWords(double now) {
        SettingsStore* store = runtime.store();
        if (!store) return false;
        store->flush();
        const std::vector<std::string> lost = store->unsavedKeys();
        if (lost.empty()) return false;
        toasts.show("Not saved", "These changes could not be saved: " + listed(lost), now, kLastWordsSeconds);
        closingUntil = now + kLastWordsSeconds;
        return true;
    }

    UiFrame uiFrame() {
        const glm::vec2 size(window.size());
        UiFrame frame = UiFrame::collect(runtime.findObjectsOfType<Canvas>(), size);
        // A banner stand-in is opaque: what it hides cannot be clicked through it.
        for (const AdOverlay::Box& b : AdOverlay::bannerBoxes(size)) frame.covers.push_back({b.min, b.max});
        return frame;
    }
};

WindowLoop::WindowLoop(Window& window, Runtime& runtime, Settings settings)
    : parts_(std::make_unique<Parts>(window, runtime, std::move(settings))) {
    Parts& p = *parts_;
    p.overlay.setShown(p.settings.frameOverlay);
    // The first before-update hook of the run: everything up to it in a frame is the
    // physics steps (and the first runs of new components).
    p.physicsEndHook = runtime.addHook(Runtime::Hook::BeforeUpdate, [&p](float) { p.physicsEnd = now(); });
    Window* w = &window;
    Device& device = runtime.service<Device>();
    device.setVibrationHandler([w] { w->rumble(0.6f, 0.25f); });
    // The screen may sleep unless the game asks to keep it awake.
    p.screenSaverAllowed = !device.keepScreenAwake();
    window.allowScreenSaver(p.screenSaverAllowed);
    log::info("window {}; sound: {}", window.describe(),
                      p.audio.isSilent() ? "silent (" + p.audio.driver() + ")" : p.audio.driver());
    p.reportDisplay();
    p.applyDisplay();
    p.startedAt = now();
}

WindowLoop::~WindowLoop() {
    if (Device* d = parts_->runtime.findService<Device>()) d->setVibrationHandler(nullptr);
}

WindowLoop::Timing WindowLoop::averageTiming() const {
    const auto a = parts_->stats.average();
    return Timing{a.physics, a.logic, a.drawing, a.frame};
}

bool WindowLoop::frame() {
    Parts& p = *parts_;
    const double start = now();
    const double dt = p.settings.fixedFrameTime ? *p.settings.fixedFrameTime
                      : p.lastStart < 0.0     ? 1.0 / 60.0
                                              : std::clamp(start - p.lastStart, 0.0, kLongestFrame);
    const double sinceLast = p.lastStart < 0.0 ? 0.0 : start - p.lastStart;
    p.lastStart = start;

    // Input: what the player did since the last frame, against what they saw then.
    p.events.clear();
    p.window.pollEvents(p.events);
    bool quit = false;
    for (const WindowEvent& e : p.events) {
        using T = WindowEvent::Type;
        if (e.type == T::Quit) quit = true;
        if (e.type == T::Key && e.down && !e.repeat && e.key == KeyCode::F3) p.overlay.toggle();
        if (e.type == T::Key && e.down && !e.repeat && e.key == KeyCode::F11) p.window.toggleFullscreen();
        // The settings show the window as it is, after F11 or a drag of its edge too.
        if ((e.type == T::Key && e.key == KeyCode::F11) || e.type == T::Resized) p.reportDisplay();
        if (e.type == T::Hidden || e.type == T::Shown) {
            p.hidden = e.type == T::Hidden;
            p.runtime.setPaused(p.hidden);
            p.audio.mixer().setMuted(p.hidden);
        }
    }
    if (p.settings.stopRequests) {
        const unsigned requests = p.settings.stopRequests();
        if (requests > p.stopRequestsSeen) quit = true;
        p.stopRequestsSeen = requests;
    }
    const bool closing = p.closingUntil >= 0.0;
    // A second close while the last words show closes at once.
    if (closing && (quit || start >= p.closingUntil)) return false;
    if (quit && !closing && !p.holdForLastWords(start)) return false;
    Input& input = p.runtime.service<Input>();
    InputFeeder::bindPadButtons(p.events, input.bindings());
    p.ads.handle(p.events, glm::vec2(p.window.size()));
    p.interaction.handle(p.uiFrame(), p.events, &input.bindings());
    if (p.interaction.typing() != p.typing) {
        p.typing = p.interaction.typing();
        p.window.setTextInput(p.typing);
    }
    // A desktop window is played from its keyboard until a press says otherwise, so
    // touch stand-ins for keys stay out of the way from the first frame.
    if (input.lastDevice() == Input::Device::Unknown) input.useDevice(Input::Device::Keyboard);
    input.beginFrame();
    p.feeder.feed(input, p.events, p.window.size(), p.typing);
    input.settle(float(dt));
    const double inputEnd = now();

    p.physicsEnd = inputEnd;
    if (p.closingUntil < 0.0) p.runtime.tick(float(dt));
    const double tickEnd = now();
    const double physicsEnd = std::clamp(p.physicsEnd, inputEnd, tickEnd);

    // Drawing.
    const glm::ivec2 drawable = p.window.drawableSize();
    const glm::ivec2 size = p.window.size();
    p.ui.beginFrame();
    // Pictures of models the content named since the last frame (a scene load) are
    // drawn now, once; every other frame this is one comparison.
    const SpriteRegistry* registry = p.runtime.findService<SpriteRegistry>();
    if (registry) p.sprites.update(*registry, p.world.scene());
    const auto minimap = p.world.draw(drawable, size);
    // The map's routes, marks and frame belong to its picture, which is drawn with the
    // world: the UI goes over both, so a panel over the map covers all of it.
    if (minimap) {
        const auto* map = p.runtime.findService<MinimapSystem>();
        p.minimapOverlay.draw(minimap->view, *minimap->camera, p.runtime.findObjectsOfType<MinimapRoute>(),
                              map ? map->marks() : std::vector<MinimapMark>{}, *p.ui.backgroundList());
    }
    p.drawer.draw(p.uiFrame(), p.interaction, p.ui.fonts(), *p.ui.backgroundList(), p.runtime.time().unscaledTime,
                  UiDrawer::Sprites{registry, &p.sprites},
                  UiDrawer::Hints{&input.bindings(), input.lastDevice() == Input::Device::Gamepad});
    p.toasts.update(p.runtime, start);
    p.toasts.draw(*p.ui.backgroundList(), p.ui.fonts(), glm::vec2(size), start);
    p.ads.draw(*p.ui.backgroundList(), p.ui.fonts(), glm::vec2(size));
    const auto& ss = p.world.stats();
    p.overlay.draw(p.stats, FrameOverlay::Extra{ss.drawCalls, ss.instances, p.world.itemCount(),
                                                        p.window.glRenderer()});
    p.ui.endFrame();
    p.bridge.update(p.runtime);
    p.applyDisplay();

    const Device* device = p.runtime.findService<Device>();
    const bool allowSaver = !(device && device->keepScreenAwake());
    if (allowSaver != p.screenSaverAllowed) {
        p.screenSaverAllowed = allowSaver;
        p.window.allowScreenSaver(allowSaver);
    }

    bool more = !p.runtime.quitRequested() || (p.closingUntil < 0.0 && p.holdForLastWords(start)) ||
                p.closingUntil >= 0.0;
    if (p.settings.screenshot && start - p.startedAt >= p.settings.screenshotAfter) {
        // Taken once: the path leaves the settings, so a run that goes on never saves again.
        const std::filesystem::path file = std::move(*p.settings.screenshot);
        p.settings.screenshot.reset();
        const std::string problem = saveScreenshot(file, drawable.x, drawable.y);
        if (problem.empty()) {
            if (p.out) *p.out << "screenshot saved to " << file.string() << std::endl;
        } else {
            if (p.err) *p.err << "gaveltown: " << problem << std::endl;
            p.status = 2;
        }
        more = false;
    }
    // Waiting for the picture to be finished shows the real cost of drawing in the
    // overlay; without the overlay the driver may overlap it with the next frame.
    if (p.overlay.shown() || p.settings.finishEachFrame) p.window.finishDrawing();
    const double drawEnd = now();
    p.window.swap();

    if (sinceLast > 0.0) {
        p.stats.add(FrameStats::Sample{physicsEnd - inputEnd, (inputEnd - start) + (tickEnd - physicsEnd),
                                               drawEnd - tickEnd, sinceLast});
    }
    ++p.frames;
    if (p.settings.maxFrames && p.frames >= *p.settings.maxFrames) more = false;
    if (p.settings.maxSeconds && now() - p.startedAt >= *p.settings.maxSeconds) more = false;

    const double wait = p.pacer.waitAfter(start, now());
    if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    return more;
}

// Keeps pointers to both streams, so they must outlive the frame that saves the picture. The delay
// of -1 is met by any elapsed time, which makes the very next frame take it.
void WindowLoop::screenshotNextFrame(std::filesystem::path file, std::ostream& out, std::ostream& err) {
    parts_->out = &out;
    parts_->err = &err;
    parts_->settings.screenshot = std::move(file);
    parts_->settings.screenshotAfter = -1.0;
}

int WindowLoop::status() const { return parts_->status; }

int WindowLoop::run(std::ostream& out, std::ostream& err) {
    parts_->out = &out;
    parts_->err = &err;
    // Restarts the clock for the time limit and the screenshot delay, so time between construction
    // and run() does not count. The frame count is not reset: frames already drawn through frame()
    // use up maxFrames.
    parts_->startedAt = now();
    while (frame()) {
    }
    return parts_->status;
}

}  // namespace engine

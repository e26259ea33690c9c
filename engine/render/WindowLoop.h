#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>

namespace engine {

class Runtime;
class Window;

// One windowed run's frame loop over an open window and a runtime with its start scene
// loaded. Owns everything that draws, listens and sounds for the run.
class WindowLoop {
public:
    struct Settings {
        std::optional<double> fps;
        std::optional<std::filesystem::path> screenshot;
        double screenshotAfter = 1.0;
        bool frameOverlay = false;
        bool finishEachFrame = false;  // wait for the GPU every frame, so drawing times are true
        std::optional<unsigned long long> maxFrames;  // --frames, benchmarks and tests end early
        std::optional<double> maxSeconds;             // --seconds of real time
        // Frames of this many seconds whatever they really took: a script played in the
        // window must run the same as headless, only slower.
        std::optional<double> fixedFrameTime;
        // Asked each frame: how many requests to stop came from outside so far (signals,
        // say). Each new one is a close of the window: the first may keep the window up a
        // moment to name what could not be saved, the next closes at once.
        std::function<unsigned()> stopRequests;
    };

    WindowLoop(Window& window, Runtime& runtime, Settings settings);
    ~WindowLoop();
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    // Runs until the window closes, the game quits, the frame limit or the screenshot.
    // Exit status: 0, or 2 when the screenshot cannot be written.
    int run(std::ostream& out, std::ostream& err);

    // One frame; false once the run should end. Public for the benchmark.
    bool frame();
    // The next frame() saves a PNG of what it drew to `file` and says so on `out` (or
    // why not on `err`).
    void screenshotNextFrame(std::filesystem::path file, std::ostream& out, std::ostream& err);
    // 0, or 2 once a screenshot could not be written.
    int status() const;
    struct Timing {
        double physics = 0.0, logic = 0.0, drawing = 0.0, frame = 0.0;
    };
    Timing averageTiming() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace engine

#pragma once

#include <filesystem>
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
    struct Timing {
        double physics = 0.0, logic = 0.0, drawing = 0.0, frame = 0.0;
    };
    Timing averageTiming() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace engine

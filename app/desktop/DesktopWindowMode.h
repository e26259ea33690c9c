#pragma once

#include <memory>

#include "app/desktop/WindowMode.h"

namespace engine {
class Window;
}

namespace frontend {

// The game in a window: SDL window with OpenGL 3.3, the world and the HUD drawn each
// frame, keyboard, mouse and gamepads fed to the Input service, sound and speech to the
// sound card. Frames take the real time they took (vsync by default, or an --fps cap);
// F3 shows the frame-time overlay, F11 switches fullscreen. With --screenshot the run
// saves a picture after --after seconds and ends.
class DesktopWindowMode final : public WindowMode {
public:
    DesktopWindowMode();
    ~DesktopWindowMode() override;

    bool open(const LaunchOptions& options, std::string& why) override;
    int run(GameSession& session, const LaunchOptions& options, std::ostream& out, std::ostream& err) override;
    int runScenario(GameSession& session, const LaunchOptions& options, const Script& script, std::ostream& out,
                    std::ostream& err, Pace pace) override;

private:
    std::unique_ptr<engine::Window> window_;
};

}  // namespace frontend

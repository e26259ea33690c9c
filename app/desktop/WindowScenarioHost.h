#pragma once

#include <memory>

#include "app/headless/scenario/ScenarioHost.h"
#include "engine/render/WindowLoop.h"

namespace frontend {

class GameSession;

// A scenario host whose frames are drawn in the window: the session runs the game, the
// loop draws each frame, at the settings' fixed frame time when they give one. A restart
// brings a new runtime, so the loop is built anew too.
class WindowScenarioHost final : public ScenarioHost {
public:
    WindowScenarioHost(GameSession& session, engine::Window& window, engine::WindowLoop::Settings settings);
    ~WindowScenarioHost() override;

    engine::Runtime& runtime() override;
    engine::Clock& clock() override;
    float frameTime() const override;
    void runFrame() override;
    void restart() override;

    engine::WindowLoop& loop() { return *loop_; }

private:
    GameSession& session_;
    engine::Window& window_;
    engine::WindowLoop::Settings settings_;
    std::unique_ptr<engine::WindowLoop> loop_;
};

}  // namespace frontend

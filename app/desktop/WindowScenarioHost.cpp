#include "app/desktop/WindowScenarioHost.h"

#include "app/headless/GameSession.h"

namespace frontend {

WindowScenarioHost::WindowScenarioHost(GameSession& session, engine::Window& window,
                                       engine::WindowLoop::Settings settings)
    : session_(session), window_(window), settings_(std::move(settings)) {
    loop_ = std::make_unique<engine::WindowLoop>(window_, session_.runtime(), settings_);
}

WindowScenarioHost::~WindowScenarioHost() = default;

engine::Runtime& WindowScenarioHost::runtime() { return session_.runtime(); }
engine::Clock& WindowScenarioHost::clock() { return session_.clock(); }
float WindowScenarioHost::frameTime() const { return session_.frameTime(); }

// A closed window does not stop the script: it goes on to its result as headless would.
void WindowScenarioHost::runFrame() { loop_->frame(); }

void WindowScenarioHost::restart() {
    // The loop hooks into the old runtime and must go before it does.
    loop_.reset();
    session_.restart();
    loop_ = std::make_unique<engine::WindowLoop>(window_, session_.runtime(), settings_);
}

}  // namespace frontend

#pragma once

namespace engine {
class Clock;
class Runtime;
}  // namespace engine

namespace frontend {

// What a scenario drives: the running game, its frames and its restarts. The headless
// front end's GameSession is one; tests may bring a lighter one.
class ScenarioHost {
public:
    virtual ~ScenarioHost() = default;
    virtual engine::Runtime& runtime() = 0;
    virtual engine::Clock& clock() = 0;
    virtual float frameTime() const = 0;
    virtual void runFrame() = 0;
    // Quits as the app quits and starts again over the same data folder and clock.
    virtual void restart() = 0;
};

}  // namespace frontend

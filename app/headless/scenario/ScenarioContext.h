#pragma once

#include <cstdint>
#include <string>

#include "app/headless/scenario/FieldResolver.h"
#include "app/headless/scenario/ScenarioToken.h"

namespace engine {
class Clock;
class GameObject;
class Runtime;
class SettingsStore;
}  // namespace engine

namespace frontend {

class ScenarioHost;

// What a command handler may do with the game: run frames, restart, and find the
// objects, fields and operations a script names. Resolution throws UnresolvedTarget
// or ScriptError with a message that names the target as written.
class ScenarioContext {
public:
    explicit ScenarioContext(ScenarioHost& host) : host_(host) {}

    ScenarioHost& host() { return host_; }
    engine::Runtime& runtime();
    engine::Clock& clock();
    engine::SettingsStore& store();

    // Frames that make up `seconds` of real time at the host's frame time.
    uint64_t framesFor(double seconds) const;
    void runFrames(uint64_t n);

    // A target word: /Path, @Type or @Type.field….
    engine::GameObject& object(const ScenarioToken& target);
    // A Type.member… word.
    FieldResolver::Field field(const ScenarioToken& path);
    FieldResolver::Operation operation(const ScenarioToken& path);

private:
    ScenarioHost& host_;
};

}  // namespace frontend

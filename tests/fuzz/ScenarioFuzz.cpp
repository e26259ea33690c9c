// A scenario script: refused with the line at fault or parsed, never a crash. Only
// parsed: running it would need the game and its content.
#include <sstream>
#include <stdexcept>

#include "FuzzInput.h"
#include "app/headless/ScenarioModules.h"
#include "app/headless/scenario/ScenarioExtensions.h"
#include "app/headless/scenario/ScenarioHost.h"
#include "app/headless/scenario/ScenarioRunner.h"
#include "app/headless/scenario/ScenarioScript.h"
#include "app/headless/scenario/ScriptError.h"
#include "engine/core/EngineTypes.h"
#include "game/GameTypes.h"

namespace {

// Parsing never reaches the game.
class NoGame final : public frontend::ScenarioHost {
public:
    engine::Runtime& runtime() override { throw std::logic_error("no game"); }
    engine::Clock& clock() override { throw std::logic_error("no game"); }
    float frameTime() const override { return 1.0f / 60.0f; }
    void runFrame() override {}
    void restart() override {}
};

struct Parser {
    Parser() : runner(host, out, err, &extensions()) {}
    static const frontend::ScenarioExtensions& extensions() {
        static const frontend::ScenarioExtensions all = [] {
            engine::registerEngineTypes();
            game::registerGameTypes();
            frontend::ScenarioExtensions e;
            frontend::installScenarioModules(e);
            return e;
        }();
        return all;
    }
    NoGame host;
    std::ostringstream out, err;
    frontend::ScenarioRunner runner;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Parser parser;
    try {
        frontend::ScenarioScript::parse(fuzz::text(data, size), parser.runner.commands());
    } catch (const frontend::ScriptError&) {
    }
    return 0;
}

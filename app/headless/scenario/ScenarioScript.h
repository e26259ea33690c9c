#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/headless/scenario/ScenarioCommand.h"

namespace frontend {

class ScenarioCommandTable;

// A whole script, parsed and checked before anything runs, so a typo on the last line
// does not surface after minutes of simulated play.
class ScenarioScript {
public:
    // Throws ScriptError carrying the line for anything that cannot run: bad words,
    // unknown commands or types, wrong arguments, commands whose handler is not built.
    static ScenarioScript parse(std::string_view text, const ScenarioCommandTable& table);

    const std::vector<ScenarioCommand>& commands() const { return commands_; }

private:
    std::vector<ScenarioCommand> commands_;
};

}  // namespace frontend

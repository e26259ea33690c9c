#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/headless/scenario/ScenarioToken.h"

namespace frontend {

// One parsed line of a script.
struct ScenarioCommand {
    int line = 0;
    // The command word ("press", "store"); for an expectation its kind ("text" of
    // `expect text …`).
    std::string name;
    bool expectation = false;
    std::vector<ScenarioToken> args;  // the words after the name
    size_t form = 0;                  // which form of the command's syntax they matched
    // `wait-until`: the expectation waited for and the real seconds allowed.
    std::shared_ptr<const ScenarioCommand> condition;
    double within = 0.0;

    // The name and arguments as a script writes them, for messages.
    std::string written() const;
};

}  // namespace frontend

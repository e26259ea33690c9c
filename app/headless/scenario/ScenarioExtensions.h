#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/headless/scenario/ScenarioCommandTable.h"

namespace frontend {

// Scenario commands that modules outside the runner provide: the simulated ad networks,
// remote configuration, reachability, input, teleporting, the narrator, analytics and
// notifications. The app fills one at start-up and hands it to the runner, so a module
// adds its commands without touching the parser:
//
//   ext.addCommand("network", [](const ScenarioCommand& c, ScenarioContext& ctx) { … });
//   ext.addExpectation("said", [](const ScenarioCommand& c, ScenarioContext& ctx) { … });
//
// The runner already knows the syntax of every command the script language documents;
// a brand-new command brings its own.
class ScenarioExtensions {
public:
    void addCommand(std::string name, ScenarioCommandTable::Run run, std::optional<Syntax> syntax = std::nullopt);
    void addExpectation(std::string name, ScenarioCommandTable::Check check,
                        std::optional<Syntax> syntax = std::nullopt);

    // Installs the handlers. Throws std::logic_error for a name the table does not
    // declare and that brings no syntax.
    void applyTo(ScenarioCommandTable& table) const;

private:
    struct Addition {
        std::string name;
        ScenarioCommandTable::Run run;
        ScenarioCommandTable::Check check;
        std::optional<Syntax> syntax;
    };
    std::vector<Addition> additions_;
};

}  // namespace frontend

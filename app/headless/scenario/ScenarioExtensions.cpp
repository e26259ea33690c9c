/*
 * Queues handlers in the order they were added and replays them onto a table, so for a repeated
 * name the later handler wins.
 */
#include "app/headless/scenario/ScenarioExtensions.h"

namespace frontend {

void ScenarioExtensions::addCommand(std::string name, ScenarioCommandTable::Run run, std::optional<Syntax> syntax) {
    additions_.push_back(Addition{std::move(name), std::move(run), {}, std::move(syntax)});
}

void ScenarioExtensions::addExpectation(std::string name, ScenarioCommandTable::Check check,
                                        std::optional<Syntax> syntax) {
    additions_.push_back(Addition{std::move(name), {}, std::move(check), std::move(syntax)});
}

void ScenarioExtensions::applyTo(ScenarioCommandTable& table) const {
    for (const Addition& a : additions_) {
        if (a.run) {
            // The declaration has to come before the handler, because declaring resets the entry
            // and would wipe a handler already set.
            if (a.syntax) table.declareCommand(a.name, *a.syntax);
            table.setRun(a.name, a.run);
        } else {
            if (a.syntax) table.declareExpectation(a.name, *a.syntax);
            table.setCheck(a.name, a.check);
        }
    }
}

}  // namespace frontend

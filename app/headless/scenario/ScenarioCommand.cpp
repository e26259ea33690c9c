/*
 * Joins a command's name and arguments with single spaces, so messages can show it.
 */
#include "app/headless/scenario/ScenarioCommand.h"

#include "app/headless/scenario/Literals.h"

namespace frontend {

std::string ScenarioCommand::written() const {
    std::string out = name;
    for (const ScenarioToken& t : args) out += " " + literals::written(t);
    return out;
}

}  // namespace frontend

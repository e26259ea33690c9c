/*
 * Keeps commands and expectations in two separate maps, so one name may stand in both. Declaring a
 * name stores its syntax without a handler, and a handler can be attached only after that. Lookups
 * return a pointer into the map, or null for an undeclared name.
 */
#include "app/headless/scenario/ScenarioCommandTable.h"

#include <stdexcept>

namespace frontend {

void ScenarioCommandTable::declareCommand(const std::string& name, Syntax syntax) {
    // Declaring a name again replaces the whole entry, so a handler set earlier is dropped and
    // must be set again.
    commands_.insert_or_assign(name, Entry{std::move(syntax), {}, {}});
}

void ScenarioCommandTable::declareExpectation(const std::string& name, Syntax syntax) {
    expectations_.insert_or_assign(name, Entry{std::move(syntax), {}, {}});
}

void ScenarioCommandTable::setRun(const std::string& name, Run run) {
    auto it = commands_.find(name);
    if (it == commands_.end()) throw std::logic_error("scenario command '" + name + "' has no syntax");
    it->second.run = std::move(run);
}

void ScenarioCommandTable::setCheck(const std::string& name, Check check) {
    auto it = expectations_.find(name);
    if (it == expectations_.end()) throw std::logic_error("scenario expectation '" + name + "' has no syntax");
    it->second.check = std::move(check);
}

const ScenarioCommandTable::Entry* ScenarioCommandTable::command(std::string_view name) const {
    auto it = commands_.find(name);
    return it == commands_.end() ? nullptr : &it->second;
}

const ScenarioCommandTable::Entry* ScenarioCommandTable::expectation(std::string_view name) const {
    auto it = expectations_.find(name);
    return it == expectations_.end() ? nullptr : &it->second;
}

}  // namespace frontend

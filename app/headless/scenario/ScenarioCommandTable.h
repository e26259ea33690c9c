#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/headless/scenario/CheckResult.h"
#include "app/headless/scenario/ScenarioCommand.h"
#include "app/headless/scenario/Syntax.h"

namespace frontend {

class ScenarioContext;

// Every command and expectation a script may use: its syntax and its handler. A name may
// be declared before its handler exists: scripts using it parse, and then stop with
// "<name> is not available yet".
class ScenarioCommandTable {
public:
    // Runs a command; throws ScriptError (exit 2) or ExpectationFailed (exit 1).
    using Run = std::function<void(const ScenarioCommand&, ScenarioContext&)>;
    // Evaluates an expectation once; throws ScriptError when it cannot be evaluated.
    using Check = std::function<CheckResult(const ScenarioCommand&, ScenarioContext&)>;

    struct Entry {
        Syntax syntax;
        Run run;      // commands
        Check check;  // expectations
        bool hasHandler() const { return run || check; }
    };

    void declareCommand(const std::string& name, Syntax syntax);
    void declareExpectation(const std::string& name, Syntax syntax);
    // The handler of a declared name. Throws std::logic_error for an undeclared one.
    void setRun(const std::string& name, Run run);
    void setCheck(const std::string& name, Check check);

    const Entry* command(std::string_view name) const;
    const Entry* expectation(std::string_view name) const;

private:
    std::map<std::string, Entry, std::less<>> commands_;
    std::map<std::string, Entry, std::less<>> expectations_;
};

}  // namespace frontend

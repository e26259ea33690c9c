#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "app/headless/scenario/ScenarioCommandTable.h"

namespace frontend {

class ScenarioContext;
class ScenarioExtensions;
class ScenarioHost;

// Runs a scenario script against a host, line by line, and reports as the headless
// front end exits: 0 when everything held ("N passed, 0 failed" last), 1 at the first
// failed expectation ("FILE:LINE: expected …, got …"), 2 when the script cannot run
// ("FILE:LINE: <why>"). Messages go to `err`, the tally to `out`.
class ScenarioRunner {
public:
    static constexpr int kPassed = 0;
    static constexpr int kFailed = 1;
    static constexpr int kCannotRun = 2;

    ScenarioRunner(ScenarioHost& host, std::ostream& out, std::ostream& err,
                   const ScenarioExtensions* extensions = nullptr);

    int run(const std::string& fileName, std::string_view text);

    const ScenarioCommandTable& commands() const { return table_; }

private:
    void waitUntil(const ScenarioCommand& c, ScenarioContext& ctx);
    CheckResult check(const ScenarioCommand& c, ScenarioContext& ctx) const;

    ScenarioHost& host_;
    std::ostream& out_;
    std::ostream& err_;
    ScenarioCommandTable table_;
    int passed_ = 0;
};

}  // namespace frontend

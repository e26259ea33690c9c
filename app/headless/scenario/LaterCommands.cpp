/*
 * Declares the written forms of a further set of commands and expectations, giving the table their
 * syntax only; no check is attached here.
 */
#include "app/headless/scenario/BuiltinCommands.h"
#include "app/headless/scenario/ScenarioCommandTable.h"

namespace frontend {

// Each string in a Syntax list is one accepted form, and a form's index is its place in that list,
// so a new form belongs at the end.
void declareLaterCommands(ScenarioCommandTable& table) {
    table.declareCommand("network", Syntax{"on|off"});
    table.declareCommand(
        "ads", Syntax{"admob|max banner|mrec|interstitial|rewarded|rewarded_interstitial|app_open fill on|off",
                      "admob|max latency <seconds>", "reward leave|finish", "network-name admob|max <text>",
                      "duration <seconds>"});
    table.declareCommand("remote", Syntax{"fetch ok|failure|pending", "fetch fault",
                                          "fetch fault success|failure|pending", "<key> <text>"});
    table.declareCommand("app", Syntax{"background|foreground"});
    table.declareCommand("input", Syntax{"<name> <number>"});
    // The first and last forms both take four arguments; only the word front-of in second place
    // tells them apart.
    table.declareCommand("teleport", Syntax{"<target> <number> <number> <number>",
                                            "<target> <number> <number> <number> <number>", "<target> <target>",
                                            "<target> front-of <target> <distance>"});

    table.declareExpectation("said", Syntax{"<text>", "<text> female|male"});
    table.declareExpectation("said-count", Syntax{"<op> <count>"});
    // The count is optional here, whereas said-count is a name of its own.
    table.declareExpectation("event", Syntax{"<name>", "<name> <op> <count>"});
    table.declareExpectation("ad", Syntax{"interstitial|rewarded|rewarded_interstitial|app_open admob|max <op> <count>"});
    table.declareExpectation("notification", Syntax{"<text> scheduled"});
}

}  // namespace frontend

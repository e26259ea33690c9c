#pragma once

#include <ostream>
#include <vector>

namespace game {
struct MissionRecord;
}

namespace frontend {

// The ledger of missions on the terminal: a table with a total line, or one JSON object
// per mission and line.
struct LedgerPrinter {
    static void table(const std::vector<game::MissionRecord>& missions, std::ostream& out);
    static void jsonLines(const std::vector<game::MissionRecord>& missions, std::ostream& out);
};

}  // namespace frontend

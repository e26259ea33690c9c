#pragma once

#include <cstdint>
#include <string>

#include "game/ledger/MissionRecord.h"

namespace game {

// How the ledger's figures read, the same on the panel and on the terminal.
struct LedgerFormat {
    // "$1,250", "-$300".
    static std::string money(int64_t amount);
    // "+$1,250", "-$300", "$0".
    static std::string signedMoney(int64_t amount);
    // "1:25" (minutes and seconds of game time), "61:05".
    static std::string duration(float seconds);
    // "12-22 10:00" from "2026-12-22T10:00:00Z"; the text itself when it is not such a moment.
    static std::string shortWhen(const std::string& when);
    // "3 items", "12 vehicle".
    static std::string layout(const MissionRecord& record);
};

}  // namespace game

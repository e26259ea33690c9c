#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/TypeDesc.h"
#include "game/ledger/LedgerItem.h"

namespace game {

// One mission that ended, as the ledger keeps it. Cash amounts are whole dollars.
struct MissionRecord {
    int32_t number = 0;        // 1 for the first mission the ledger ever recorded
    std::string when;          // when it ended, UTC, "2026-12-22T10:00:00Z"
    int32_t layout = -1;       // mission layout 0 to 14
    std::string kind;          // "items" or "vehicle"
    int32_t bid = 0;           // what the won auction charged; 0 when it was not won
    int32_t fee = 0;           // the entry fee this attempt paid (a restart pays none)
    int32_t income = 0;        // what its sales paid
    int32_t profit = 0;        // income - bid - fee
    float gameSeconds = 0.0f;  // game time from its start to its end
    std::string outcome;       // "completed", "failed", "lost auction", "restarted", "left"
    std::vector<LedgerItem> items;

    // The profit rule, the one place it is written.
    static int32_t profitOf(int32_t income, int32_t bid, int32_t fee);

    static void reflect(engine::RecordBuilder<MissionRecord>& r) {
        r.field("number", &MissionRecord::number)
            .field("when", &MissionRecord::when)
            .field("layout", &MissionRecord::layout)
            .field("kind", &MissionRecord::kind)
            .field("bid", &MissionRecord::bid)
            .field("fee", &MissionRecord::fee)
            .field("income", &MissionRecord::income)
            .field("profit", &MissionRecord::profit)
            .field("gameSeconds", &MissionRecord::gameSeconds)
            .field("outcome", &MissionRecord::outcome)
            .field("items", &MissionRecord::items);
    }
};

}  // namespace game

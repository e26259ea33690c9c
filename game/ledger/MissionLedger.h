#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Registry.h"
#include "game/ledger/MissionOutcome.h"
#include "game/ledger/MissionRecord.h"
#include "game/ledger/SaleChannel.h"

namespace game {

// Every mission that ended, kept in the settings store one record a key, and the mission
// under way, noted as it goes (its bid, its items and their sales) until it ends.
//
// Each record is written when its mission ends, before end() returns, so it survives the
// process being killed like every other write. The mission under way is kept in the store
// too, as far as it has got, so a mission the app quit or was killed in is recorded as
// "left" when the ledger is next read. A record that cannot be read is skipped
// with a warning naming its key, and its key is never written again; the others read as
// they are. A revived mission goes on in the record its failure wrote, which its real
// end then replaces.
//
// One instance per process, made on first use (reading the store then); a restart of the
// app reads the ledger afresh from the store.
class MissionLedger {
public:
    static MissionLedger& Instance();

    MissionLedger();

    // Every readable record, oldest first.
    const std::vector<MissionRecord>& missions() const { return missions_; }
    int32_t count() const { return static_cast<int32_t>(missions_.size()); }
    const MissionRecord* last() const { return missions_.empty() ? nullptr : &missions_.back(); }

    // The mission under way. begin() while one is open ends that one as left first.
    void begin(int32_t layout, int32_t fee);
    bool isOpen() const { return current_.has_value(); }
    // What the won auction charged.
    void noteBid(int64_t amount);
    void noteItem(const std::string& name, int32_t price);
    // Marks the first unsold item of that name as sold, or adds it when no priced item
    // has that name (a delivered vehicle at the price bid for it). Without a mission under way the sale belongs to none and is not noted.
    void noteSale(const std::string& name, SaleChannel channel, int32_t amount);
    // Writes the record of the mission under way and closes it; null when none was open.
    const MissionRecord* end(MissionOutcome outcome);
    // Opens again the mission whose failure was the last ending (a revival); false when
    // the last ending was not a failure.
    bool resumeFailed();

    // The sold item with the largest gain over its price in the whole ledger, the earliest
    // of equals; and the mission it came from.
    struct Best {
        LedgerItem item;
        int32_t mission = 0;
    };
    std::optional<Best> bestItem() const;
    int64_t totalProfit() const;

    static void reflect(engine::TypeBuilder<MissionLedger>& b);

private:
    void load();
    // A mission a kill or quit left under way becomes a "left" record at its index.
    void recordLeftOver();
    void store(const MissionRecord& record, int32_t index);
    MissionRecord closed(MissionRecord record, MissionOutcome outcome) const;
    // Keeps the mission under way in the store, as far as it has got.
    void keepOpen() const;
    std::string bestItemName() const;
    int32_t bestItemGain() const;

    std::vector<MissionRecord> missions_;
    int32_t nextIndex_ = 0;  // store index the next new record takes

    std::optional<MissionRecord> current_;
    double startedAt_ = 0.0;           // game time the mission under way began
    std::optional<int32_t> rewrites_;  // store index a resumed mission's end replaces
    bool lastEndFailed_ = false;
};

}  // namespace game

/*
 * Keeps the history of missions in memory and in the settings store, and carries one mission at a
 * time from begin() to end(). Construction first settles a mission left open by an earlier run and
 * then reads the numbered keys, so the settled one is read with the rest. While a mission is open,
 * each note changes current_ and saves a provisional copy through keepOpen(); end() writes the
 * final record, drops that copy and updates missions_. resumeFailed() puts the last failed record
 * back into current_, and rewrites_ then steers the next end() to the same index.
 */
#include "game/ledger/MissionLedger.h"

#include <algorithm>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/flow/StoreKeys.h"
#include "game/ledger/MissionRecordCodec.h"

namespace game {

namespace {

// Records missing one after another before the count is taken for damage.
constexpr int32_t kMissingInARow = 16;

std::string ledgerNow() {
    engine::Runtime* rt = engine::Runtime::currentOrNull();
    return rt ? engine::Clock::formatIso8601(rt->clock().nowUtc()) : std::string();
}

}  // namespace

MissionLedger& MissionLedger::Instance() { return engine::Runtime::current().service<MissionLedger>(); }

MissionLedger::MissionLedger() {
    recordLeftOver();
    load();
}

void MissionLedger::recordLeftOver() {
    if (!engine::Prefs::hasKey(keys::ledgerOpen.key)) return;
    const int32_t index = keys::read(keys::ledgerOpenIndex);
    const bool revived = keys::read(keys::ledgerOpenRevived) == 1;
    MissionRecordCodec::Decoded open = MissionRecordCodec::decode(keys::read(keys::ledgerOpen));
    const std::string at = keys::ledgerMission.at(index);
    // Its end may have been written just before the kill: that record stands.
    bool ended = index >= 0 && engine::Prefs::hasKey(at);
    // A revived mission goes on at the index of its own failed record, so a key there proves
    // nothing by itself. Only while that record still says "failed" is the provisional one stored
    // over it; one with another outcome, or one that cannot be read, is left alone.
    if (ended && revived) {
        const auto there = MissionRecordCodec::decode(engine::Prefs::getString(at));
        ended = !(there.record && there.record->outcome == outcomeName(MissionOutcome::Failed));
    }
    if (!open.record) {
        engine::log::warn("Ledger: the mission under way at the last quit cannot be read ({}); not recorded",
                          open.problem);
    } else if (index >= 0 && !ended) {
        store(*open.record, index);
        engine::log::info("Ledger: the mission under way at the last quit is recorded as left ({})", at);
    }
    // The open keys go even when the record was refused, so the same leftover is not met again at
    // the next start.
    engine::Prefs::deleteKey(keys::ledgerOpen.key);
    engine::Prefs::deleteKey(keys::ledgerOpenIndex.key);
    engine::Prefs::deleteKey(keys::ledgerOpenRevived.key);
}

void MissionLedger::load() {
    // The count is written after its record, so a record past it is one whose count a
    // kill cut off: it is read too, and so is every one after it.
    const int32_t written = std::max(0, keys::read(keys::ledgerMissions));
    // next is one past the last key found, readable or not, and missing counts the gap since then.
    // With 3 records and a count of 1000, indexes 3 to 18 are skipped, index 19 is the 17th miss
    // and ends the loop, and the next new record goes to index 3.
    int32_t index = 0, next = 0, missing = 0;
    for (; index < written || engine::Prefs::hasKey(keys::ledgerMission.at(index)); ++index) {
        const std::string key = keys::ledgerMission.at(index);
        if (!engine::Prefs::hasKey(key)) {
            // A count far beyond the records is itself damage, not that many lost records.
            if (++missing > kMissingInARow) {
                engine::log::warn("Ledger: {} says {} records, but the store holds none from {} on; read up to there",
                                  keys::ledgerMissions.key, written, next);
                break;
            }
            engine::log::warn("Ledger: record {} is missing; skipped", key);
            continue;
        }
        missing = 0;
        next = index + 1;
        MissionRecordCodec::Decoded d = MissionRecordCodec::decode(engine::Prefs::getString(key));
        if (!d.record) {
            engine::log::warn("Ledger: record {} is damaged ({}); skipped, the other records are kept", key,
                              d.problem);
            continue;
        }
        // The number comes from the key, so a skipped record leaves a gap instead of shifting the
        // later numbers.
        d.record->number = index + 1;
        missions_.push_back(std::move(*d.record));
    }
    nextIndex_ = missing > kMissingInARow ? next : index;
}

void MissionLedger::store(const MissionRecord& record, int32_t index) {
    engine::Prefs::setString(keys::ledgerMission.at(index), MissionRecordCodec::encode(record));
    // A rewrite at a lower index leaves the count alone; a new record at index 4 raises it from 4
    // to 5.
    if (index >= keys::read(keys::ledgerMissions)) keys::write(keys::ledgerMissions, index + 1);
}

void MissionLedger::begin(int32_t layout, int32_t fee) {
    // This has to come first: end() still needs the old mission's startedAt_ and rewrites_, which
    // are replaced below.
    if (current_) end(MissionOutcome::Left);
    MissionRecord r;
    r.layout = layout;
    r.kind = keys::isVehicleLayout(layout) ? "vehicle" : "items";
    r.fee = std::max(0, fee);
    current_ = std::move(r);
    startedAt_ = engine::Time::time();
    rewrites_.reset();
    lastEndFailed_ = false;
    keepOpen();
}

// Works on its own copy, so keepOpen() can save the mission as left while current_ goes on
// unchanged. The sales are summed in 64 bits and clamped, as together they could pass the 32-bit
// range.
MissionRecord MissionLedger::closed(MissionRecord r, MissionOutcome outcome) const {
    int64_t income = 0;
    for (const LedgerItem& item : r.items) income += item.soldFor;
    r.income = static_cast<int32_t>(
        std::clamp<int64_t>(income, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    r.profit = MissionRecord::profitOf(r.income, r.bid, r.fee);
    // A resumed mission still counts from its first begin(), because resumeFailed() leaves
    // startedAt_ as it was.
    r.gameSeconds = static_cast<float>(std::max(0.0, engine::Time::time() - startedAt_));
    r.outcome = std::string(outcomeName(outcome));
    r.when = ledgerNow();
    return r;
}

void MissionLedger::keepOpen() const {
    if (!current_) return;
    // The index and the revived mark go in before the record, whose key is the one
    // recordLeftOver() tests. A kill before that key is first written therefore leaves nothing to
    // be taken for an open mission.
    keys::write(keys::ledgerOpenIndex, rewrites_.value_or(nextIndex_));
    keys::write(keys::ledgerOpenRevived, rewrites_ ? 1 : 0);
    keys::write(keys::ledgerOpen, MissionRecordCodec::encode(closed(*current_, MissionOutcome::Left)));
}

void MissionLedger::noteBid(int64_t amount) {
    if (!current_) return;
    current_->bid = static_cast<int32_t>(std::clamp<int64_t>(amount, 0, std::numeric_limits<int32_t>::max()));
    keepOpen();
}

void MissionLedger::noteItem(const std::string& name, int32_t price) {
    if (!current_) return;
    current_->items.push_back(LedgerItem{name, price, {}, 0});
    keepOpen();
}

void MissionLedger::noteSale(const std::string& name, SaleChannel channel, int32_t amount) {
    if (!current_) {
        engine::log::info("Ledger: '{}' sold for ${} with no mission under way; not noted", name, amount);
        return;
    }
    auto& items = current_->items;
    // Items may share a name: the first sale takes the first of them, the next sale passes over it
    // to the second.
    auto it = std::find_if(items.begin(), items.end(), [&](const LedgerItem& i) { return i.name == name && !i.sold(); });
    if (it == items.end()) {
        // A delivered vehicle was never priced: what it cost is what was bid for it.
        const int32_t price = channel == SaleChannel::Delivered ? current_->bid : 0;
        it = items.insert(items.end(), LedgerItem{name, price, {}, 0});
    }
    it->soldAt = std::string(channelName(channel));
    it->soldFor = amount;
    keepOpen();
}

const MissionRecord* MissionLedger::end(MissionOutcome outcome) {
    if (!current_) return nullptr;
    MissionRecord r = closed(std::move(*current_), outcome);
    // Moving the value out leaves the optional engaged, so without the reset isOpen() would stay
    // true.
    current_.reset();
    const int32_t index = rewrites_.value_or(nextIndex_);
    r.number = index + 1;
    store(r, index);
    // Only once the record is in: a kill in between finds it there and keeps it.
    engine::Prefs::deleteKey(keys::ledgerOpen.key);
    engine::Prefs::deleteKey(keys::ledgerOpenIndex.key);
    engine::Prefs::deleteKey(keys::ledgerOpenRevived.key);
    // A resumed mission replaces its own failed entry and leaves nextIndex_ alone. A new one is
    // appended: stored at index 4 it is number 5, and nextIndex_ becomes 5.
    if (rewrites_ && !missions_.empty() && missions_.back().number == r.number) {
        missions_.back() = std::move(r);
    } else {
        missions_.push_back(std::move(r));
        nextIndex_ = index + 1;
    }
    rewrites_.reset();
    lastEndFailed_ = outcome == MissionOutcome::Failed;
    const MissionRecord& written = missions_.back();
    engine::log::info("Ledger: mission {} {}: layout {}, bid ${}, income ${}, profit ${}", written.number,
                      written.outcome, written.layout, written.bid, written.income, written.profit);
    // Points into missions_, so it must not be held past the next change to that vector.
    return &written;
}

bool MissionLedger::resumeFailed() {
    if (current_ || !lastEndFailed_ || missions_.empty()) return false;
    MissionRecord r = missions_.back();
    // Number 5 lies at index 4, so that is where the next end() writes. Until then the failed
    // entry stays in missions_ and still counts in totalProfit().
    rewrites_ = r.number - 1;
    current_ = std::move(r);
    lastEndFailed_ = false;
    keepOpen();
    return true;
}

std::optional<MissionLedger::Best> MissionLedger::bestItem() const {
    std::optional<Best> best;
    for (const MissionRecord& m : missions_) {
        for (const LedgerItem& item : m.items) {
            if (!item.sold()) continue;
            if (!best || item.gain() > best->item.gain()) best = Best{item, m.number};
        }
    }
    return best;
}

int64_t MissionLedger::totalProfit() const {
    int64_t total = 0;
    for (const MissionRecord& m : missions_) total += m.profit;
    return total;
}

std::string MissionLedger::bestItemName() const {
    const auto best = bestItem();
    return best ? best->item.name : std::string();
}

int32_t MissionLedger::bestItemGain() const {
    const auto best = bestItem();
    return best ? best->item.gain() : 0;
}

void MissionLedger::reflect(engine::TypeBuilder<MissionLedger>& b) {
    using L = MissionLedger;
    b.field("missions", &L::missions_)
        .readOnly("count", &L::count)
        .readOnly("isOpen", &L::isOpen)
        .readOnly("bestItem", &L::bestItemName)
        .readOnly("bestItemGain", &L::bestItemGain);
}

}  // namespace game

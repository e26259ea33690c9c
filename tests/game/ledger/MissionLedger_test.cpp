/*
 * Plays missions through the ledger and checks what it records, what it stores and what it reads
 * back. A mission runs from begin() through noteBid(), noteItem() and noteSale() to end(), which
 * files the record; run_.restart() stands for the app starting again, so the checks after it rely
 * on stored data. The recovery tests edit the Prefs keys directly to reproduce what a kill or
 * damaged data would leave behind.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "engine/store/Prefs.h"
#include "game/GameTypes.h"
#include "game/ledger/MissionLedger.h"
#include "game/ledger/MissionRecordCodec.h"
#include "support/TestRuntime.h"

namespace {

using game::MissionLedger;
using game::MissionOutcome;
using game::MissionRecord;
using game::SaleChannel;

// A fresh install's ledger, and the warnings it logs.
class MissionLedgerTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::registerGameTypes();
        // The default logger is global to the process, so the old one is kept for TearDown() to
        // put back; otherwise later tests would log into this fixture's buffer.
        previous_ = spdlog::default_logger();
        sink_ = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
        // The level name has to come first on the line, because warnings() picks its lines by that
        // prefix.
        sink_->set_pattern("%l: %v");
        spdlog::set_default_logger(std::make_shared<spdlog::logger>("ledger-test", sink_));
    }
    void TearDown() override { spdlog::set_default_logger(previous_); }

    MissionLedger& ledger() { return MissionLedger::Instance(); }
    // Sees the last 64 lines at most, the size of the ring buffer. Lines of other levels, errors
    // included, are left out.
    std::vector<std::string> warnings() const {
        std::vector<std::string> out;
        for (const auto& line : sink_->last_formatted()) {
            if (line.rfind("warning", 0) == 0) out.push_back(line);
        }
        return out;
    }
    // One item mission: bid 300, fee 100, two items priced and sold as given.
    void playItemMission(int32_t layout, int32_t counterSale, int32_t onlineSale) {
        ledger().begin(layout, 100);
        ledger().noteBid(300);
        ledger().noteItem("Lamp", 150);
        ledger().noteItem("Vase", 120);
        // Sold in the opposite order to the pricing, so a sale can only find its item by name.
        ledger().noteSale("Vase", SaleChannel::Online, onlineSale);
        ledger().noteSale("Lamp", SaleChannel::Counter, counterSale);
        ledger().end(MissionOutcome::Completed);
    }

    testsupport::TestRuntime run_;

private:
    std::shared_ptr<spdlog::logger> previous_;
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
};

TEST_F(MissionLedgerTest, AnEndedMissionIsStoredAndReadAfterARestart) {
    EXPECT_EQ(ledger().end(MissionOutcome::Completed), nullptr) << "nothing under way, nothing recorded";
    run_.seconds(1.0);
    playItemMission(4, 190, 160);
    run_.restart();
    ASSERT_EQ(ledger().count(), 1);
    const MissionRecord& r = ledger().missions()[0];
    EXPECT_EQ(r.number, 1);
    EXPECT_EQ(r.layout, 4);
    EXPECT_EQ(r.kind, "items");
    EXPECT_EQ(r.bid, 300);
    EXPECT_EQ(r.fee, 100);
    // 190 + 160 = 350 taken; less the bid of 300 and the fee of 100 that leaves -50.
    EXPECT_EQ(r.income, 350);
    EXPECT_EQ(r.profit, -50);
    EXPECT_EQ(r.outcome, "completed");
    EXPECT_FALSE(r.when.empty());
    ASSERT_EQ(r.items.size(), 2u);
    // Items keep the order they were priced in, although the Vase was sold first.
    EXPECT_EQ(r.items[0].name, "Lamp");
    EXPECT_EQ(r.items[0].price, 150);
    EXPECT_EQ(r.items[0].soldAt, "counter");
    EXPECT_EQ(r.items[0].soldFor, 190);
    EXPECT_EQ(r.items[1].soldAt, "online");
    EXPECT_FALSE(ledger().isOpen());
}

TEST_F(MissionLedgerTest, ProfitIsIncomeLessBidLessFee) {
    struct ProfitCase {
        int32_t income, bid, fee, profit;
    };
    // The extreme rows do not fit in 32 bits: -top - top - top lies far below the lowest value,
    // and top - 0 + 10 is just above the highest. Both must end at the nearest limit.
    constexpr int32_t top = std::numeric_limits<int32_t>::max();
    const std::vector<ProfitCase> cases = {
        {1500, 1200, 100, 200}, {0, 0, 100, -100}, {0, 800, 0, -800}, {4000, 1160, 100, 2740},
        // Held within the cash range rather than wrapping round.
        {-top, top, top, std::numeric_limits<int32_t>::min()}, {top, 0, -10, top},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MissionRecord::profitOf(c.income, c.bid, c.fee), c.profit) << c.income << " " << c.bid << " " << c.fee;
    }
    // And what the ledger records follows it: a lost auction costs the fee only.
    ledger().begin(2, 100);
    EXPECT_EQ(ledger().end(MissionOutcome::LostAuction)->profit, -100);
}

TEST_F(MissionLedgerTest, ADamagedRecordIsSkippedWithAWarningAndTheOthersKept) {
    playItemMission(1, 200, 150);
    playItemMission(2, 210, 150);
    playItemMission(3, 220, 150);
    // Keys count from zero, so this is the second mission's record. Forty characters cut off the
    // checksum at its end, which makes it unreadable.
    engine::Prefs::setString("LedgerMission1", engine::Prefs::getString("LedgerMission1").substr(0, 40));
    run_.restart();
    ASSERT_EQ(ledger().count(), 2);
    EXPECT_EQ(ledger().missions()[0].layout, 1);
    EXPECT_EQ(ledger().missions()[1].layout, 3);
    // The number belongs to the record and not to its place in the list: the third mission is now
    // second but is still number 3.
    EXPECT_EQ(ledger().missions()[1].number, 3);
    const auto w = warnings();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_NE(w[0].find("LedgerMission1"), std::string::npos) << w[0];
    // The damaged record stays as it was: the next mission takes a key of its own.
    const std::string damaged = engine::Prefs::getString("LedgerMission1");
    playItemMission(5, 200, 150);
    EXPECT_EQ(engine::Prefs::getString("LedgerMission1"), damaged);
    // Three keys are taken although only two records can be read, so the new mission becomes
    // number 4. Numbering by count() would give 3 and clash with a record that exists.
    EXPECT_EQ(ledger().last()->number, 4);
}

TEST_F(MissionLedgerTest, ARecordWhoseCountAKillCutOffIsStillRead) {
    playItemMission(1, 200, 150);
    playItemMission(2, 200, 150);
    // Killed between the record and its count.
    engine::Prefs::setInt("LedgerMissions", 1);
    run_.restart();
    // The count says one, so the second record is found only by looking past it.
    ASSERT_EQ(ledger().count(), 2);
    // The next mission must be written after the recovered record, not over it, which a ledger
    // that trusted the stored count would do.
    playItemMission(3, 200, 150);
    run_.restart();
    ASSERT_EQ(ledger().count(), 3);
    EXPECT_EQ(ledger().missions()[2].layout, 3);
    EXPECT_TRUE(warnings().empty());
}

TEST_F(MissionLedgerTest, ARevivedMissionReplacesItsFailure) {
    ledger().begin(6, 100);
    ledger().noteBid(500);
    ledger().end(MissionOutcome::Failed);
    ASSERT_EQ(ledger().count(), 1);
    EXPECT_EQ(ledger().last()->outcome, "failed");
    // Reopens the failed mission with its bid and fee kept, so the sale below is added to the same
    // mission.
    ASSERT_TRUE(ledger().resumeFailed());
    EXPECT_FALSE(ledger().resumeFailed()) << "one revival per failure";
    ledger().noteItem("Safe", 400);
    ledger().noteSale("Safe", SaleChannel::Counter, 700);
    ledger().end(MissionOutcome::Completed);
    run_.restart();
    // Still one: the completed record takes the place of the failed one instead of following it.
    ASSERT_EQ(ledger().count(), 1);
    const MissionRecord& r = ledger().missions()[0];
    EXPECT_EQ(r.outcome, "completed");
    EXPECT_EQ(r.bid, 500);
    // 700 - 500 - 100: the bid made before the failure still counts.
    EXPECT_EQ(r.profit, 100);
    EXPECT_FALSE(ledger().resumeFailed()) << "a completion is not revived";
}

TEST_F(MissionLedgerTest, SalesAreMatchedToTheirItemsAndTheBestItemIsTheLargestGain) {
    ledger().begin(12, 100);
    ledger().noteBid(1200);
    // A vehicle was never priced: it is worth what was bid for it.
    ledger().noteSale("Tank", SaleChannel::Delivered, 4000);
    ledger().end(MissionOutcome::Completed);
    ledger().begin(3, 100);
    ledger().noteItem("Lamp", 100);
    ledger().noteItem("Lamp", 100);
    // Both Lamps have the same name and price. The first sale marks the first as sold, which
    // leaves the second for the online sale.
    ledger().noteSale("Lamp", SaleChannel::Counter, 125);
    ledger().noteSale("Lamp", SaleChannel::Online, 180);
    ledger().end(MissionOutcome::Completed);
    const auto& items = ledger().missions()[1].items;
    ASSERT_EQ(items.size(), 2u) << "the second sale of a name goes to its second item";
    EXPECT_EQ(items[1].soldAt, "online");
    // The Tank gains 4000 - 1200 = 2800, the better Lamp only 180 - 100 = 80. The fee belongs to
    // the mission and is not taken from an item's gain.
    const auto best = ledger().bestItem();
    ASSERT_TRUE(best);
    EXPECT_EQ(best->item.name, "Tank");
    EXPECT_EQ(best->item.price, 1200);
    EXPECT_EQ(best->mission, 1);
    // 2700 from the first mission and 205 from the second, where nothing was bid and only the fee
    // comes off the 125 + 180 taken.
    EXPECT_EQ(ledger().totalProfit(), (4000 - 1200 - 100) + (305 - 100));
    // A sale with no mission under way belongs to none.
    ledger().noteSale("Stray", SaleChannel::Counter, 50);
    EXPECT_EQ(ledger().count(), 2);
}

}  // namespace

namespace {

TEST_F(MissionLedgerTest, AMissionTheAppWasKilledInIsRecordedAsLeftAtTheNextStart) {
    // Bid, item and sale have to be stored as they are noted, since a kill leaves no later chance
    // to save them.
    ledger().begin(8, 100);
    ledger().noteBid(400);
    ledger().noteItem("Clock", 90);
    ledger().noteSale("Clock", SaleChannel::Online, 120);
    run_.restart();  // killed: end() never ran
    ASSERT_EQ(ledger().count(), 1);
    const MissionRecord& left = ledger().missions()[0];
    EXPECT_EQ(left.outcome, "left");
    EXPECT_EQ(left.bid, 400);
    EXPECT_EQ(left.income, 120);
    EXPECT_EQ(left.profit, 120 - 400 - 100);
    EXPECT_FALSE(ledger().isOpen());
    // The stored mission under way must be gone once it is recorded, or the next start would find
    // it again.
    EXPECT_FALSE(engine::Prefs::hasKey("LedgerOpen"));

    // Revived from a failure, then killed: the failure's record becomes the mission's end.
    ledger().begin(9, 100);
    ledger().end(MissionOutcome::Failed);
    ASSERT_TRUE(ledger().resumeFailed());
    run_.restart();
    ASSERT_EQ(ledger().count(), 2);
    EXPECT_EQ(ledger().missions()[1].outcome, "left");

    // Killed after the end was written but before the mission under way was let go:
    // the end stands and nothing is recorded twice.
    ledger().begin(10, 100);
    // end() clears these two keys, so they are copied before it and put back after it. That
    // recreates the store as a kill between the two writes leaves it.
    const std::string underWay = engine::Prefs::getString("LedgerOpen");
    const int32_t at = engine::Prefs::getInt("LedgerOpenIndex");
    ledger().end(MissionOutcome::Completed);
    engine::Prefs::setString("LedgerOpen", underWay);
    engine::Prefs::setInt("LedgerOpenIndex", at);
    run_.restart();
    ASSERT_EQ(ledger().count(), 3);
    EXPECT_EQ(ledger().missions()[2].outcome, "completed");
    EXPECT_TRUE(warnings().empty());
}

}  // namespace

namespace {

TEST_F(MissionLedgerTest, ACountFarBeyondTheRecordsIsReadUpToTheLastRecord) {
    playItemMission(1, 200, 150);
    // The reader has to stop where the records end; trying a key for each number up to this count
    // would take over two billion lookups.
    engine::Prefs::setInt("LedgerMissions", std::numeric_limits<int32_t>::max());
    run_.restart();
    ASSERT_EQ(ledger().count(), 1);
    playItemMission(2, 200, 150);
    EXPECT_EQ(ledger().last()->number, 2) << "the next record follows the last one there";
    // A count that is too high is warned about, unlike one that is too low, which an ordinary kill
    // can cause.
    EXPECT_FALSE(warnings().empty());
}

}  // namespace

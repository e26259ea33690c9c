/*
 * Checks the text form of a mission record, first by encoding a sample and decoding it again, then
 * by damaging the text in different ways. decode() gives either a record or a description of the
 * problem. Both tests use the same sample, so it has to be a record that decode() accepts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ledger/MissionRecordCodec.h"

namespace {

using game::LedgerItem;
using game::MissionRecord;
using game::MissionRecordCodec;

MissionRecord codecSample() {
    MissionRecord r;
    r.when = "2026-12-22T10:00:00Z";
    r.layout = 7;
    r.kind = "items";
    r.bid = 1200;
    r.fee = 100;
    r.income = 1500;
    // 1500 - 1200 - 100. decode() refuses a profit that does not follow from the other amounts, so
    // a change to one of them needs a change here too.
    r.profit = 200;
    r.gameSeconds = 125.5f;
    r.outcome = "lost auction";
    // Names with the characters the format itself uses, and one left unsold.
    r.items = {LedgerItem{"Lamp | 50% off", 240, "counter", 300}, LedgerItem{"Two\nlines", 90, "online", 112},
               LedgerItem{"Café chair", 60, "", 0}};
    return r;
}

TEST(MissionRecordCodecTest, ReadsBackWhatItWrote) {
    const MissionRecord in = codecSample();
    const auto out = MissionRecordCodec::decode(MissionRecordCodec::encode(in));
    ASSERT_TRUE(out.record) << out.problem;
    const MissionRecord& r = *out.record;
    EXPECT_EQ(r.when, in.when);
    EXPECT_EQ(r.layout, 7);
    EXPECT_EQ(r.kind, "items");
    EXPECT_EQ(r.bid, 1200);
    EXPECT_EQ(r.fee, 100);
    EXPECT_EQ(r.income, 1500);
    EXPECT_EQ(r.profit, 200);
    EXPECT_FLOAT_EQ(r.gameSeconds, 125.5f);
    EXPECT_EQ(r.outcome, "lost auction");
    ASSERT_EQ(r.items.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(r.items[i].name, in.items[i].name);
        EXPECT_EQ(r.items[i].price, in.items[i].price);
        EXPECT_EQ(r.items[i].soldAt, in.items[i].soldAt);
        EXPECT_EQ(r.items[i].soldFor, in.items[i].soldFor);
    }
}

TEST(MissionRecordCodecTest, RefusesDamagedText) {
    const std::string good = MissionRecordCodec::encode(codecSample());
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        // The text looked for must occur in the encoded sample: otherwise find() gives npos and
        // replace() throws std::out_of_range.
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    // Encoded afresh with a checksum that matches, so only the check on the amounts can refuse it.
    MissionRecord wrongProfit = codecSample();
    wrongProfit.profit = 999;
    struct CodecDamageCase {
        const char* what;
        std::string text;
        const char* problem;
    };
    // Half the text has lost the checksum at its end, so it counts as missing rather than wrong.
    // The edited checksum swaps its last character for 1 if it was 0 and for 0 otherwise, so it is
    // certain to differ.
    const std::vector<CodecDamageCase> cases = {
        {"empty", "", "no checksum"},
        {"cut short", good.substr(0, good.size() / 2), "no checksum"},
        {"a figure edited", replaced("income=1500", "income=9500"), "checksum does not match"},
        {"the checksum edited", good.substr(0, good.size() - 1) + (good.back() == '0' ? "1" : "0"),
         "checksum does not match"},
        {"another format", "something else\ncheck=00000000", "checksum does not match"},
        {"the profit not following from the amounts", MissionRecordCodec::encode(wrongProfit),
         "profit does not follow"},
    };
    for (const auto& c : cases) {
        const auto out = MissionRecordCodec::decode(c.text);
        EXPECT_FALSE(out.record) << c.what;
        // Only part of the message is compared, so its other words may change freely.
        EXPECT_NE(out.problem.find(c.problem), std::string::npos) << c.what << ": " << out.problem;
    }
}

}  // namespace

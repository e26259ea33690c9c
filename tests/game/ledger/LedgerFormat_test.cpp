/*
 * Checks the text the ledger shows for cash, durations and moments against fixed strings.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "game/ledger/LedgerFormat.h"

namespace {

using game::LedgerFormat;

TEST(LedgerFormatTest, CashReadsWithThousandsAndItsSign) {
    struct MoneyFormatCase {
        int64_t amount;
        const char* plain;
        const char* withSign;
    };
    // Zero takes no plus sign. The lowest int64_t has no positive counterpart, so negating it
    // before formatting would overflow.
    const std::vector<MoneyFormatCase> cases = {
        {0, "$0", "$0"},          {7, "$7", "+$7"},           {68, "$68", "+$68"},
        {100, "$100", "+$100"},   {-100, "-$100", "-$100"},   {1000, "$1,000", "+$1,000"},
        {12345, "$12,345", "+$12,345"}, {-987654, "-$987,654", "-$987,654"},
        {std::numeric_limits<int64_t>::min(), "-$9,223,372,036,854,775,808", "-$9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LedgerFormat::money(c.amount), c.plain) << c.amount;
        EXPECT_EQ(LedgerFormat::signedMoney(c.amount), c.withSign) << c.amount;
    }
}

TEST(LedgerFormatTest, TimesAndMoments) {
    EXPECT_EQ(LedgerFormat::duration(0.0f), "0:00");
    EXPECT_EQ(LedgerFormat::duration(85.4f), "1:25");
    // 3665 = 61 * 60 + 5: minutes run on past 59 rather than turning into hours.
    EXPECT_EQ(LedgerFormat::duration(3665.0f), "61:05");
    EXPECT_EQ(LedgerFormat::duration(-3.0f), "0:00");
    EXPECT_EQ(LedgerFormat::shortWhen("2026-12-22T10:05:00Z"), "12-22 10:05");
    // Text that is not a timestamp comes back unchanged.
    EXPECT_EQ(LedgerFormat::shortWhen("yesterday"), "yesterday");
}

}  // namespace

/*
 * Redraws the whole ledger panel from MissionLedger whenever it is enabled or Refresh is called.
 * One pass over the last missions builds the table as a string per column, with one line per
 * mission, so the columns line up only while each gets its line in the same pass. The chart is
 * built in a separate pass with its own limit, and the best item and total profit come from the
 * ledger itself.
 */
#include "game/ledger/LedgerPanel.h"

#include <algorithm>
#include <vector>

#include "engine/ui/OptionalParts.h"
#include "game/ledger/LedgerFormat.h"
#include "game/ledger/MissionLedger.h"

namespace game {

namespace {

constexpr const char* kLedgerGain = "#5BD27A";
constexpr const char* kLedgerLoss = "#FF6B5B";

void addColumnLine(std::string& column, const std::string& line) {
    if (!column.empty()) column += '\n';
    column += line;
}

}  // namespace

void LedgerPanel::onEnable() { Refresh(); }

void LedgerPanel::Refresh() {
    const std::vector<MissionRecord>& all = MissionLedger::Instance().missions();
    // A negative rows is raised to 0 before the cast, since as size_t it would become a huge
    // number and show every mission.
    const size_t shown = std::min(all.size(), static_cast<size_t>(std::max(0, rows)));
    shownRows_ = static_cast<int32_t>(shown);
    std::string number, when, layout, bid, income, profit, time, ended;
    // Starts at the first mission that fits and keeps the ledger's order: with 12 missions and 8
    // rows, indexes 4 to 11 are shown.
    for (size_t i = all.size() - shown; i < all.size(); ++i) {
        const MissionRecord& m = all[i];
        addColumnLine(number, std::to_string(m.number));
        addColumnLine(when, LedgerFormat::shortWhen(m.when));
        addColumnLine(layout, LedgerFormat::layout(m));
        addColumnLine(bid, LedgerFormat::money(m.bid));
        addColumnLine(income, LedgerFormat::money(m.income));
        // Inside the loop this text hides the row count of the same name, which the loop header
        // has already used for its start.
        const std::string shown = LedgerFormat::signedMoney(m.profit);
        // A loss and a gain are wrapped in their colours, while a profit of exactly 0 keeps the
        // label's own colour.
        addColumnLine(profit, m.profit == 0 ? shown : "<color=" + std::string(m.profit < 0 ? kLedgerLoss : kLedgerGain) + ">" + shown + "</color>");
        addColumnLine(time, LedgerFormat::duration(m.gameSeconds));
        addColumnLine(ended, m.outcome);
    }
    engine::setLabel(NumberColumn, number);
    engine::setLabel(WhenColumn, when);
    engine::setLabel(LayoutColumn, layout);
    engine::setLabel(BidColumn, bid);
    engine::setLabel(IncomeColumn, income);
    engine::setLabel(ProfitColumn, profit);
    engine::setLabel(TimeColumn, time);
    engine::setLabel(EndedColumn, ended);
    engine::setShown(EmptyNote, all.empty());

    // The running total counts every mission, also those before the chart's first bar.
    const size_t charted = std::min(all.size(), static_cast<size_t>(std::max(0, chartMissions)));
    // Summed in 64 bits and turned into float only for each chart point, so rounding does not
    // build up from mission to mission.
    int64_t running = 0;
    // With profits of 100, -40 and 60 and two missions charted, the sum starts at 100; the bars
    // are then -40 and 60, and the line runs through 60 and 120.
    for (size_t i = 0; i < all.size() - charted; ++i) running += all[i].profit;
    std::vector<float> bars, line;
    for (size_t i = all.size() - charted; i < all.size(); ++i) {
        running += all[i].profit;
        bars.push_back(static_cast<float>(all[i].profit));
        line.push_back(static_cast<float>(running));
    }
    if (ProfitChart) ProfitChart->setSeries(std::move(bars), std::move(line));

    const MissionLedger& ledger = MissionLedger::Instance();
    const auto best = ledger.bestItem();
    // The ledger may have no best item yet, so its fields are read only when there is one.
    engine::setLabel(BestItem, best ? "BEST ITEM: " + best->item.name + ", worth " +
                                          LedgerFormat::money(best->item.price) + ", sold for " +
                                          LedgerFormat::money(best->item.soldFor) + " (" + best->item.soldAt +
                                          ", mission " + std::to_string(best->mission) + ")"
                                    : std::string("BEST ITEM: none sold yet"));
    // Counts all missions, not just the rows shown, so the total can differ from the sum of the
    // visible profit column.
    engine::setLabel(Summary, std::to_string(all.size()) + (all.size() == 1 ? " mission" : " missions") +
                                  ", total profit " + LedgerFormat::signedMoney(ledger.totalProfit()));
}

void LedgerPanel::reflect(engine::TypeBuilder<LedgerPanel>& b) {
    using P = LedgerPanel;
    b.field("NumberColumn", &P::NumberColumn)
        .field("WhenColumn", &P::WhenColumn)
        .field("LayoutColumn", &P::LayoutColumn)
        .field("BidColumn", &P::BidColumn)
        .field("IncomeColumn", &P::IncomeColumn)
        .field("ProfitColumn", &P::ProfitColumn)
        .field("TimeColumn", &P::TimeColumn)
        .field("EndedColumn", &P::EndedColumn)
        .field("ProfitChart", &P::ProfitChart)
        .field("BestItem", &P::BestItem)
        .field("Summary", &P::Summary)
        .field("EmptyNote", &P::EmptyNote)
        .field("rows", &P::rows)
        .field("chartMissions", &P::chartMissions)
        .readOnly("shownRows", &P::shownRows)
        .op("Refresh", &P::Refresh);
}

}  // namespace game

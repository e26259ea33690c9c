/*
 * Fills a report from a mission record and formats it as one line of text, which leaves the profit
 * out until takeFrom has run.
 */
#include "game/autoplay/MissionReport.h"

#include <cstdio>

#include "game/flow/StoreKeys.h"
#include "game/ledger/MissionRecord.h"

namespace game {

void MissionReport::takeFrom(const MissionRecord& record) {
    layout = record.layout;
    winningBid = static_cast<float>(record.bid);
    income = record.income;
    profit = record.profit;
    gameSeconds = record.gameSeconds;
    recorded = true;
}

std::string MissionReport::line(int number) const {
    char profitText[48] = "";
    // A loss keeps its sign after the dollar: -250 prints as "$-250".
    if (recorded) std::snprintf(profitText, sizeof profitText, ", profit $%d", profit);
    char text[360];
    const char* kind = keys::isVehicleLayout(layout) ? "vehicle" : "items";
    // snprintf cuts the line at 359 characters, and the cast drops the bid's fraction, so 1250.75
    // prints as 1250.
    std::snprintf(text, sizeof text, "mission %d: layout %d (%s) %s, winning bid $%d, income $%d%s, %.1f game s, %s",
                  number, layout, kind, start.c_str(), static_cast<int>(winningBid), income, profitText, gameSeconds,
                  result.c_str());
    return text;
}

}  // namespace game

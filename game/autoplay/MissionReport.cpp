/*
 * Formats a mission's figures as one line of text, cut at 255 characters, with the bid's fraction
 * dropped.
 */
#include "game/autoplay/MissionReport.h"

#include <cstdio>

namespace game {

std::string MissionReport::line(int number) const {
    char text[256];
    std::snprintf(text, sizeof text, "mission %d: layout %d, winning bid $%d, income $%d, %.1f game s, %s", number, layout,
                  static_cast<int>(winningBid), income, gameSeconds, result.c_str());
    return text;
}

}  // namespace game

#include "game/autoplay/MissionReport.h"

#include <cstdio>

namespace game {

std::string MissionReport::line(int number) const {
    char text[320];
    std::snprintf(text, sizeof text, "mission %d: layout %d %s, winning bid $%d, income $%d, %.1f game s, %s", number,
                  layout, start.c_str(), static_cast<int>(winningBid), income, gameSeconds, result.c_str());
    return text;
}

}  // namespace game

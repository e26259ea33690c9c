#include "game/autoplay/MissionReport.h"

#include <cstdio>

#include "game/flow/StoreKeys.h"

namespace game {

std::string MissionReport::line(int number) const {
    char text[320];
    const char* kind = keys::isVehicleLayout(layout) ? "vehicle" : "items";
    std::snprintf(text, sizeof text, "mission %d: layout %d (%s) %s, winning bid $%d, income $%d, %.1f game s, %s", number,
                  layout, kind, start.c_str(), static_cast<int>(winningBid), income, gameSeconds, result.c_str());
    return text;
}

}  // namespace game

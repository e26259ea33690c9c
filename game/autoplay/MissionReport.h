#pragma once

#include <cstdint>
#include <string>

namespace game {

// One mission the autoplay played, as its summary line prints it.
struct MissionReport {
    int32_t layout = -1;
    std::string start;        // where the mission began: "in the loaded scene", "in the same scene", "after the next level"
    float winningBid = 0.0f;
    int32_t income = 0;       // cash after the mission's last sale, less cash before it started
    float gameSeconds = 0.0f;
    bool completed = false;
    std::string result;       // "completed", or where and why it stopped

    std::string line(int number) const;
};

}  // namespace game

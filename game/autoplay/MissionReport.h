#pragma once

#include <cstdint>
#include <string>

namespace game {

struct MissionRecord;

// One mission the autoplay played, as its summary line prints it. The figures are the
// ledger's record of the mission once the game wrote one; a run that gave up before the
// mission ended keeps what the autoplay saw.
struct MissionReport {
    int32_t layout = -1;
    std::string start;        // where the mission began: "in the loaded scene", "in the same scene", "after the next level"
    float winningBid = 0.0f;
    int32_t income = 0;
    int32_t profit = 0;
    float gameSeconds = 0.0f;
    bool recorded = false;    // the figures are the ledger's
    bool completed = false;
    std::string result;       // "completed", or where and why it stopped

    // Takes the record's figures.
    void takeFrom(const MissionRecord& record);
    std::string line(int number) const;
};

}  // namespace game

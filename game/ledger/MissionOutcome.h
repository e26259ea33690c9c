#pragma once

#include <string_view>

namespace game {

// How a mission ended.
enum class MissionOutcome {
    Completed,    // every item sold, or the won vehicle parked
    Failed,       // the countdown ran out
    LostAuction,  // someone else won the garage, or nobody bid
    Restarted,    // the player started the same layout again
    Left,         // the player left the town with the mission under way
};

// The name a record stores: "completed", "failed", "lost auction", "restarted", "left".
std::string_view outcomeName(MissionOutcome outcome);

}  // namespace game

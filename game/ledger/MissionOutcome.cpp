/*
 * Turns an outcome into the fixed text a record stores, with "left" for a value outside the
 * enumeration.
 */
#include "game/ledger/MissionOutcome.h"

namespace game {

std::string_view outcomeName(MissionOutcome outcome) {
    switch (outcome) {
        case MissionOutcome::Completed: return "completed";
        case MissionOutcome::Failed: return "failed";
        case MissionOutcome::LostAuction: return "lost auction";
        case MissionOutcome::Restarted: return "restarted";
        case MissionOutcome::Left: return "left";
    }
    return "left";
}

}  // namespace game

/*
 * Makes the mission ledger and its panel known to the engine registry once per process, with the
 * ledger handed over through a function returning its single instance.
 */
#include "game/ledger/LedgerTypes.h"

#include "engine/core/Registry.h"
#include "game/ledger/LedgerPanel.h"
#include "game/ledger/MissionLedger.h"

namespace game {

void registerLedgerTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& r = engine::Registry::instance();
    r.addProcessWide<MissionLedger>("MissionLedger", [] { return &MissionLedger::Instance(); });
    r.addComponent<LedgerPanel>("LedgerPanel");
}

}  // namespace game

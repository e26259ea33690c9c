#include "game/GameTypes.h"

#include "engine/core/Registry.h"
#include "game/flow/OV_CashUpdate.h"
#include "game/flow/OV_SaveData.h"
#include "game/services/ServiceTypes.h"

namespace game {

void registerGameTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& r = engine::Registry::instance();
    r.addProcessWide<OV_SaveData>("OV_SaveData", [] { return &OV_SaveData::Instance(); });
    r.addComponent<OV_CashUpdate>("OV_CashUpdate");
    registerServiceTypes();
}

}  // namespace game

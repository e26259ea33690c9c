#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "game/services/DailyRewardPanel.h"

namespace game {

// The older daily-reward panel: its own table with vehicle unlocks, no double-reward
// offer, no reminder and no main-menu hooks. Its RewardGrant still pays a second table
// when a scene binds a button to it directly.
class RewardTimer : public DailyRewardPanel {
public:
    static RewardTimer* instance();

    engine::ObjRef PARTICLE;

    void start() override;
    void Reward2x() {}
    void back() {}

    static void reflect(engine::TypeBuilder<RewardTimer>& b);

protected:
    void payClaim(int slot) override;
    void payDouble(int slot) override;
    bool offersDouble() const override { return false; }
};

}  // namespace game

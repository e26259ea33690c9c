#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "game/services/DailyRewardPanel.h"

namespace game {

// The main menu's daily-reward panel: cash and gems by day, a reward that can be
// doubled by watching a rewarded ad, a reminder notification when the next one is due,
// and the first-run welcome step when the panel is closed.
class OV_RewardTimer : public DailyRewardPanel {
public:
    static OV_RewardTimer* instance();

    engine::ObjRef Reward2xBtn;

    void start() override;
    void DoubleRewardPnlOff() override;

    void Reward2x();
    void back();

    static void reflect(engine::TypeBuilder<OV_RewardTimer>& b);

protected:
    void payClaim(int slot) override;
    void payDouble(int slot) override;
    bool offersDouble() const override { return true; }
    void afterClaim() override;
    void afterDouble() override;
};

}  // namespace game

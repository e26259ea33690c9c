#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"

namespace game {

// The seven-day reward cycle shared by the daily-reward panels: one slot a day, in
// order, on the wall clock. The cycle lives in the settings store ("Day0".."Day6",
// "Days", "lastClaimedDay", "clicked", "LastClaimed", "Timepassed"), so it carries on
// across restarts and days the app stays closed. Days away without a claim never skip a
// slot: the next slot opens once per claim, however long the player was gone.
//
// What a slot pays, and what a claim does besides, is the concrete panel's business.
class DailyRewardPanel : public engine::Component {
public:
    static constexpr int kSlots = 7;

    std::vector<engine::ObjRef> ClaimBtns;
    std::vector<engine::ObjRef> aCTIVATEDrEWARDiMG;
    std::vector<engine::ObjRef> Claimed;
    float timeRemaining = 86400.0f;  // cosmetic countdown; availability goes by the dates
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> timeText2;
    engine::Ref<engine::Text> DailyRewardText;
    engine::ObjRef DoubleRewardPanle;
    std::vector<engine::ObjRef> RewardImageChange;

    void start() override;
    void fixedUpdate() override { Check(); }
    void onApplicationQuit() override;

    void Check();
    void ClaimReward(int i);
    void RewardGrant();
    virtual void DoubleRewardPnlOff();
    void RewardImageFalse();
    void DisplayTime(float t);

    // "HH:mm:ss" of a countdown in seconds; a countdown past its end shows 00:00:00.
    static std::string countdownText(float seconds);
    int32_t lastClaimDay() const { return day; }

protected:
    // Pays slot `slot` and shows its message in DailyRewardText.
    virtual void payClaim(int slot) = 0;
    virtual void payDouble(int slot) = 0;
    // Whether a claim opens the double-reward panel.
    virtual bool offersDouble() const = 0;
    // The claim's last step: notification, menu hooks, analytics.
    virtual void afterClaim() {}
    virtual void afterDouble() {}

    void showMessage(const std::string& text);
    static void addCash(int32_t amount);
    static void addGems(int32_t amount);

    // Fields every panel registers, in declared order; T is the concrete panel.
    template <class T>
    static void reflectPanel(engine::TypeBuilder<T>& b);

private:
    void openSlot(int slot);
    void setTimeLabels(bool shown);
    void hideClaimedUpTo(int last);

    int64_t currentDate = 0;
    int64_t LastClaimed = 0;
    int64_t oldDate = 0;
    int32_t day = 0;
};

template <class T>
void DailyRewardPanel::reflectPanel(engine::TypeBuilder<T>& b) {
    using P = DailyRewardPanel;
    b.field("ClaimBtns", static_cast<std::vector<engine::ObjRef> T::*>(&P::ClaimBtns))
        .field("aCTIVATEDrEWARDiMG", static_cast<std::vector<engine::ObjRef> T::*>(&P::aCTIVATEDrEWARDiMG))
        .field("Claimed", static_cast<std::vector<engine::ObjRef> T::*>(&P::Claimed))
        .field("timeRemaining", static_cast<float T::*>(&P::timeRemaining))
        .field("timeText", static_cast<engine::Ref<engine::Text> T::*>(&P::timeText))
        .field("timeText2", static_cast<engine::Ref<engine::Text> T::*>(&P::timeText2))
        .field("DailyRewardText", static_cast<engine::Ref<engine::Text> T::*>(&P::DailyRewardText))
        .field("DoubleRewardPanle", static_cast<engine::ObjRef T::*>(&P::DoubleRewardPanle))
        .field("RewardImageChange", static_cast<std::vector<engine::ObjRef> T::*>(&P::RewardImageChange))
        .readOnly("day", static_cast<int32_t (T::*)() const>(&P::lastClaimDay))
        .op("Check", static_cast<void (T::*)()>(&P::Check))
        .op("ClaimReward", static_cast<void (T::*)(int)>(&P::ClaimReward))
        .op("RewardGrant", static_cast<void (T::*)()>(&P::RewardGrant))
        .op("DoubleRewardPnlOff", static_cast<void (T::*)()>(&P::DoubleRewardPnlOff))
        .op("RewardImageFalse", static_cast<void (T::*)()>(&P::RewardImageFalse))
        .op("DisplayTime", static_cast<void (T::*)(float)>(&P::DisplayTime));
}

}  // namespace game

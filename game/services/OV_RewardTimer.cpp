/*
 * Fills in the daily-reward cycle for the main menu: the base class decides when a slot opens and
 * is claimed, and the hooks here pay it from one table, schedule a reminder and update the menu. A
 * claim pays the table amount once; watching an ad through Reward2x() leads to RewardGrant(),
 * which pays the same amount again. The menu is reached by name through SceneCall, so the panel
 * also works in a scene without it.
 */
#include "game/services/OV_RewardTimer.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/LocalNotifications.h"
#include "game/flow/StoreKeys.h"
#include "game/services/AdsManager.h"
#include "game/services/Analytics.h"
#include "game/services/InstanceSlot.h"
#include "game/services/SceneCall.h"

namespace game {

namespace {

// The gems flag picks the balance that amount goes to. Both texts spell the numbers out, so a
// changed amount needs both texts changed too, with doubleText showing twice the amount.
struct SlotReward {
    bool gems;
    int32_t amount;
    const char* claimText;
    const char* doubleText;
};

// Indexed by slot. The array size is fixed to kSlots, so a missing row would still compile, as an
// entry with amount 0 and null texts.
constexpr std::array<SlotReward, DailyRewardPanel::kSlots> kRewards{{
    {false, 500, "YOU GOT<color=yellow> 500 </color>CASH REWARD!", "YOU GOT<color=yellow> 1000 </color>CASH REWARD!"},
    {true, 50, "YOU HAVE Got<color=yellow> 50 </color>GEMS!", "YOU HAVE Got<color=yellow> 100 </color>GEMS!"},
    {false, 1000, "YOU GOT<color=yellow> 1000 </color>CASH REWARD!", "YOU GOT<color=yellow> 2000 </color>CASH REWARD!"},
    {true, 100, "YOU HAVE Got<color=yellow> 100 </color>GEMS!", "YOU HAVE Got<color=yellow> 200 </color>GEMS!"},
    {false, 2000, "YOU GOT<color=yellow> 2000 </color>CASH REWARD!", "YOU GOT<color=yellow> 4000 </color>CASH REWARD!"},
    {true, 200, "YOU GOT<color=yellow> 200 </color>GEMS!", "YOU GOT<color=yellow> 400 </color>GEMS!"},
    {false, 5000, "YOU GOT<color=yellow> 5000 </color>CASH REWARD!", "YOU GOT<color=yellow> 10000 </color>CASH REWARD!"},
}};

constexpr double kNextRewardDelay = 24.0 * 3600.0;

}  // namespace

OV_RewardTimer* OV_RewardTimer::instance() { return InstanceSlot<OV_RewardTimer>::get(); }

void OV_RewardTimer::start() {
    InstanceSlot<OV_RewardTimer>::current().instance.reset(this);
    DailyRewardPanel::start();
}

// The slot needs no range check here because ClaimReward() rejects a bad one before it calls this
// hook.
void OV_RewardTimer::payClaim(int slot) {
    const SlotReward& r = kRewards[static_cast<size_t>(slot)];
    r.gems ? addGems(r.amount) : addCash(r.amount);
    showMessage(r.claimText);
}

// Pays the single amount a second time, since the claim has already paid the first: slot 0 gives
// 500 and then 500 more, which is the 1000 its text announces.
void OV_RewardTimer::payDouble(int slot) {
    if (slot < 0 || slot >= kSlots) return;
    const SlotReward& r = kRewards[static_cast<size_t>(slot)];
    r.gems ? addGems(r.amount) : addCash(r.amount);
    showMessage(r.doubleText);
}

void OV_RewardTimer::afterClaim() {
    engine::LocalNotification n;
    n.title = "🎁 Daily Reward Ready!";
    n.text = "Your new reward is ready to claim!";
    n.smallIcon = "icon_2";
    // The reminder is set 24 hours after the claim, the same span that wholeDays() needs to count
    // a day and open the next slot.
    n.fireTime = engine::Runtime::current().clock().nowUtc() +
                 std::chrono::duration_cast<engine::Clock::TimePoint::duration>(
                     std::chrono::duration<double>(kNextRewardDelay));
    engine::Runtime::current().service<engine::LocalNotifications>().schedule(std::move(n));

    SceneCall::op("OV_MainMenu", "ShowMB");
    SceneCall::op("OV_MainMenu", "playBtnSound");
    Analytics::LogEvent("RT_ClaimReward");
}

void OV_RewardTimer::afterDouble() {
    // The button goes as soon as the double is paid, because the panel itself stays open for
    // another 3 seconds.
    if (Reward2xBtn) Reward2xBtn->setActive(false);
    Analytics::LogEvent("RT_RewardGrant_2x");
}

// The base registers and schedules this under the same name; being virtual, the call lands here
// and hides the button along with the panel, even when no ad was watched.
void OV_RewardTimer::DoubleRewardPnlOff() {
    DailyRewardPanel::DoubleRewardPnlOff();
    if (Reward2xBtn) Reward2xBtn->setActive(false);
}

void OV_RewardTimer::Reward2x() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) {
        engine::log::info("double reward skipped: there is no ad manager");
        return;
    }
    // The reward arrives after the ad; by then the menu may have been left.
    const engine::Ref<OV_RewardTimer> self(this);
    ads->ShowRewardedWithLoading(
        [self] {
            if (self) self->RewardGrant();
        },
        true);
}

void OV_RewardTimer::back() {
    // The value 1 marks the welcome step as pending. Writing 2 after showing the objective panel
    // makes later closings take the other branch.
    if (keys::read(keys::firstTimeCoins) == 1) {
        if (engine::GameObject* panel = SceneCall::objectField("OV_MainMenu", "ObjectivePanel")) panel->setActive(true);
        SceneCall::op("OV_MainMenu", "ShowMB");
        keys::write(keys::firstTimeCoins, 2);
    } else {
        // A claim put the menu on the medium-rectangle layout; the closed panel has no
        // room for it any more.
        SceneCall::op("OV_MainMenu", "HideMB");
    }
    Analytics::LogEvent("RT_DailyReward_back");
}

void OV_RewardTimer::reflect(engine::TypeBuilder<OV_RewardTimer>& b) {
    // Registers the inherited fields and operations under this type, so only the members added
    // here need listing below.
    reflectPanel(b);
    b.field("Reward2xBtn", &OV_RewardTimer::Reward2xBtn)
        .op("Reward2x", &OV_RewardTimer::Reward2x)
        .op("back", &OV_RewardTimer::back);
}

}  // namespace game

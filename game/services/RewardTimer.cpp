/*
 * Pays daily rewards by slot from two switch statements, one for the claim and one for the double.
 * Cash, gems and messages go through the inherited helpers, while vehicles are unlocked by writing
 * a marker to the preferences. start() puts the panel in its instance slot before the base
 * start-up runs.
 */
#include "game/services/RewardTimer.h"

#include "engine/store/Prefs.h"
#include "game/flow/StoreKeys.h"
#include "game/services/InstanceSlot.h"

namespace game {

namespace {

// An unlock is just the purchased marker stored under that id's key, so repeating it for the same
// id changes nothing.
void unlockPlayer(int id) { engine::Prefs::setString(keys::unlockedPlayer.at(id), keys::purchased); }

// Also records which id came from a reward. The key holds a single id, so a later reward replaces
// the earlier one.
void unlockAsReward(int id) {
    unlockPlayer(id);
    keys::write(keys::rewardUnlock, id);
}

}  // namespace

RewardTimer* RewardTimer::instance() { return InstanceSlot<RewardTimer>::get(); }

void RewardTimer::start() {
    InstanceSlot<RewardTimer>::current().instance.reset(this);
    DailyRewardPanel::start();
}

// Slots 0, 2, 4 and 5 pay currency, and slots 1, 3 and 6 unlock ids 4, 1 and 11. Another slot pays
// nothing and shows no message.
void RewardTimer::payClaim(int slot) {
    switch (slot) {
        case 0:
            addCash(200);
            showMessage("YOU GOT<color=yellow> 200 </color>CASH REWARD!");
            break;
        case 1:
            unlockAsReward(4);
            showMessage("YOU HAVE<color=yellow> UNLOCK </color>THIS POLICE CAR!");
            break;
        case 2:
            addGems(100);
            showMessage("YOU GOT<color=yellow> 100 </color>GEMS !");
            break;
        case 3:
            unlockAsReward(1);
            showMessage("YOU HAVE<color=yellow> UNLOCK </color>THIS POLICE BIKE!");
            break;
        case 4:
            addCash(1000);
            showMessage("YOU GOT<color=yellow> 1000 </color>CASH REWARD!");
            break;
        case 5:
            addGems(400);
            showMessage("YOU GOT<color=yellow> 400 </color>GEMS!");
            break;
        case 6:
            unlockAsReward(11);
            showMessage("YOU HAVE<color=yellow> UNLOCK </color>THIS POLICE CAR!");
            break;
        default:
            break;
    }
}

// Currency slots add the claim's amount once more and the text gives the total: slot 5 adds 400
// gems and reads 800. A double uses unlockPlayer() directly, so the id kept under rewardUnlock
// stays as the claim left it.
void RewardTimer::payDouble(int slot) {
    switch (slot) {
        case 0:
            addCash(200);
            showMessage("YOU GOT<color=yellow> 400 </color>CASH REWARD!");
            break;
        case 1:
            addCash(400);
            unlockPlayer(1);
            showMessage("YOU HAVE<color=yellow> UNLOCK </color>POLICE CAR AND GOT CASH!");
            break;
        case 2:
            addGems(100);
            showMessage("YOU GOT<color=yellow> 200 </color>GEMS !");
            break;
        case 3:
            // The stored count is read and written back, so 3 becomes 8.
            keys::write(keys::nos, keys::read(keys::nos) + 5);
            unlockPlayer(4);
            showMessage("YOU HAVE<color=yellow> UNLOCK </color>POLICE CAR AND GOT 5 NOS!");
            break;
        case 4:
            addCash(1000);
            showMessage("YOU GOT<color=yellow> 2000 </color>CASH REWARD!");
            break;
        case 5:
            addGems(400);
            showMessage("YOU GOT<color=yellow> 800 </color>GEMS!");
            break;
        case 6:
            addCash(2000);
            showMessage("YOU HAVE<color=yellow> UNLOCK </color>POLICE CAR AND GOT CASH!");
            break;
        default:
            break;
    }
}

void RewardTimer::reflect(engine::TypeBuilder<RewardTimer>& b) {
    reflectPanel(b);
    // Both operations have empty bodies here; registering them lets the names resolve on this
    // panel as they do on OV_RewardTimer.
    b.field("PARTICLE", &RewardTimer::PARTICLE).op("Reward2x", &RewardTimer::Reward2x).op("back", &RewardTimer::back);
}

}  // namespace game

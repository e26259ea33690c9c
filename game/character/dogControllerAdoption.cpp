/*
 * Changes which pet accompanies the character by showing one index across parallel object lists
 * and hiding the rest. ChangePet takes the index from petid, swaps at once and then asks for an
 * interstitial. ChangePetMobile parks its index in L and leaves the swap to phoneAdoptionGranted,
 * which runs when the rewarded ad calls back. Both paths can raise the name banner through
 * showPetName, which also schedules HidePetName.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/OptionalParts.h"
#include "engine/ui/Text.h"
#include "game/character/CharactorController.h"
#include "game/character/dogController.h"
#include "game/flow/OV_GameController.h"
#include "game/flow/OV_SoundManager.h"
#include "game/services/AdsManager.h"
#include "game/services/Analytics.h"
#include "game/services/SceneCall.h"

// Adopting a pet, from a wandering pet in the world or from the phone's pet list. Both
// work on the character's pet lists, whichever pet they are called on; the timed hide
// of the name banner is an invocation, so it still runs when this pet is the one hidden.

namespace game {

namespace {

void playPetSound(int index) {
    OV_SoundManager* sound = OV_SoundManager::instance();
    if (!sound) return;
    // Only indexes 0 and 1 have a sound; another pet is adopted silently.
    if (index == 0) sound->onButtonClickSound(sound->Dog);
    if (index == 1) sound->onButtonClickSound(sound->penguine);
}

std::string petNameOf(const CharactorController& cc, int index) {
    // The range is checked while the index is still signed, so -1 gives an empty name instead of
    // becoming a huge size_t.
    if (index < 0 || index >= static_cast<int>(cc.PetsNames.size())) return {};
    return cc.PetsNames[static_cast<size_t>(index)];
}

}  // namespace

void dogController::adoptGrant(int chosen) {
    CharactorController* cc = CharactorController::instance();
    if (!cc) return;
    // The longest list sets the bound, so setShown also gets indexes past the end of the shorter
    // ones and has to tolerate them.
    const size_t n = std::max({cc->Pets.size(), cc->DemoPets.size(), cc->Pets_btn.size()});
    for (size_t i = 0; i < n; ++i) {
        const bool picked = static_cast<int>(i) == chosen;
        engine::setShown(cc->Pets, i, picked);
        // The wandering copies are the mirror image: with chosen 1 of three, Pets shows 1 alone
        // while DemoPets shows 0 and 2, so the pet given up reappears in the world.
        engine::setShown(cc->DemoPets, i, !picked);
        engine::setShown(cc->Pets_btn, i, picked);
        if (picked) playPetSound(chosen);
    }
}

void dogController::showPetName(int index) {
    CharactorController* cc = CharactorController::instance();
    if (!cc) return;
    if (cc->PetName) cc->PetName->setActive(true);
    if (cc->_Name) cc->_Name->setText(petNameOf(*cc, index));
    // The method is invoked by its name, so renaming it means changing this string too.
    invoke("HidePetName", 6.0f);
}

void dogController::ChangePet() {
    CharactorController* cc = CharactorController::instance();
    if (!cc) return;
    const int chosen = cc->petid;
    adoptGrant(chosen);
    if (cc->ChangePetBtn) cc->ChangePetBtn->setActive(false);
    // Other indexes are still swapped and logged, only without the banner.
    if (chosen == 0 || chosen == 1) showPetName(chosen);
    Analytics::LogEvent("Pet_Env_Name" + petNameOf(*cc, chosen));
    ThrowBtns();
    for (const auto& t : cc->BallThroughText) {
        if (t) t->setText("02");
    }
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitialWithLoading();
    engine::log::info("pet {} adopted in the world", chosen);
    Analytics::LogEvent("Pet_Changed_By_Env");
}

void dogController::ChangePetMobile(int k) {
    CharactorController* cc = CharactorController::instance();
    if (!cc) return;
    // The callback carries no argument, so the choice waits here until the ad grants it; a second
    // request before then replaces it.
    cc->L = k;
    AdsManager* ads = AdsManager::Instance();
    if (ads) {
        const engine::Ref<dogController> self(this);
        ads->ShowRewardedWithLoading(
            [self] {
                if (self) self->phoneAdoptionGranted();
            },
            true);
    }
    // Logged on the request, whether or not the ad leads to an adoption.
    Analytics::LogEvent("Pet_Changed_By_Mbl");
}

void dogController::phoneAdoptionGranted() {
    CharactorController* cc = CharactorController::instance();
    if (!cc) return;
    engine::Time::setTimeScale(1.0f);
    const int chosen = cc->L;
    // DemoPets is left out, so a phone adoption does not change which wandering pets are shown.
    const size_t n = std::max(cc->Pets.size(), cc->Pets_btn.size());
    for (size_t i = 0; i < n; ++i) {
        const bool picked = static_cast<int>(i) == chosen;
        engine::setShown(cc->Pets, i, picked);
        engine::setShown(cc->Pets_btn, i, picked);
    }
    playPetSound(chosen);
    if (cc->MobilePhone) cc->MobilePhone->setActive(false);
    SceneCall::op("PhoneController", "DisableWannaWatch");
    if (OV_GameController* gc = OV_GameController::instance()) gc->HideMB();
    showPetName(chosen);
    Analytics::LogEvent("Pet_Mbl_Name" + petNameOf(*cc, chosen));
}

void dogController::HidePetName() {
    if (CharactorController* cc = CharactorController::instance(); cc && cc->PetName) cc->PetName->setActive(false);
}

}  // namespace game

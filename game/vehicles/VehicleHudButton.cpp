/*
 * Turns presses on the driving HUD into an input that ramps between 0 and 1, and spends and
 * refills the stored nitro charges. Pedals and the nitro button share this class and are told
 * apart by NosBtn. A pedal follows the pointer, while the nitro button is pressed by
 * ClickNosOneTime() and let go in update() once the gauge is low. A race pedal looks up the nitro
 * button to stay down through a boost. The charge count lives under keys::nos, and after changing
 * it the code calls ChangeNosValue() if there is a game controller.
 */
#include "game/vehicles/VehicleHudButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/vehicles/VehicleController.h"
#include "engine/vehicles/VehicleSceneManager.h"
#include "game/flow/OV_GameController.h"
#include "game/flow/StoreKeys.h"
#include "game/services/AdsManager.h"
#include "game/services/Analytics.h"
#include "game/services/InstanceSlot.h"
#include "game/vehicles/DrivenVehicle.h"

namespace game {

VehicleHudButton* VehicleHudButton::instance() { return InstanceSlot<VehicleHudButton>::get(); }

void VehicleHudButton::awake() {
    if (!NosBtn) return;
    // Pedals have returned by now, so a pedal that wakes later cannot take the nitro button's
    // place in the slot.
    InstanceSlot<VehicleHudButton>::current().instance.reset(this);
    if (OV_GameController* gc = OV_GameController::instance()) gc->ChangeNosValue();
}

// Falls back on the registered button when NosButtn is unset or has no VehicleHudButton. The
// result can still be null, so callers check it.
VehicleHudButton* VehicleHudButton::nosButton() const {
    if (NosButtn) {
        if (auto* b = NosButtn->getComponent<VehicleHudButton>()) return b;
    }
    return instance();
}

void VehicleHudButton::setUsable(bool usable) {
    if (auto* s = getComponent<engine::Selectable>()) s->interactable = usable;
}

void VehicleHudButton::OnPointerDown() {
    if (NosBtn) return;
    isPressing = true;
    // The finger holds the pedal again, so the end of a boost must not lift it in update().
    heldByBoost_ = false;
}

void VehicleHudButton::OnPointerUp() {
    if (NosBtn) return;
    isPressing = false;
    // The race pedal stays down while a boost runs, so letting go does not cut the nitro;
    // it is let up with the boost (update), not left down for good.
    if (RaceBtn) {
        if (const VehicleHudButton* nos = nosButton()) isPressing = nos->isPressing;
        // Marks the pedal as held by the boost just when the line above left it down; without a
        // nitro button it is simply released.
        heldByBoost_ = isPressing;
    }
}

void VehicleHudButton::update() {
    const float dt = engine::Time::deltaTime();
    if (NosBtn || usable()) {
        // Both rates are per second. With a sensitivity of 2 and a 0.1 s frame, a held button at
        // 0.95 would reach 1.15 and is clamped to 1.
        input = std::clamp(input + (isPressing ? sensitivity * dt : -gravity * dt), 0.0f, 1.0f);
    } else {
        // A pedal out of use drops to zero at once instead of ramping down, and needs a new press
        // afterwards.
        isPressing = false;
        input = 0.0f;
    }
    if (!NosBtn) {
        if (heldByBoost_) {
            const VehicleHudButton* nos = nosButton();
            if (!nos || !nos->isPressing) isPressing = heldByBoost_ = false;
        }
        return;
    }
    const engine::VehicleController* v = engine::VehicleSceneManager::current().activePlayerVehicle();
    engine::Image* gaugeImage = NosFill ? NosFill.get() : gauge.get();
    if (gaugeImage && v) gaugeImage->setFillAmount(v->boostGauge());
    // The driven vehicle's own gauge decides, so a HUD without a gauge picture still
    // gets its button back after a boost; without a vehicle the picture keeps its last fill.
    const float fill = v ? v->boostGauge() : gaugeImage ? gaugeImage->fillAmount() : 1.0f;
    if (fill <= kLowGauge) {
        isPressing = false;
        // The gauge can stay low for many frames, so the check keeps one pending call instead of
        // queuing another each frame.
        if (!isInvoking("NosInterc")) invoke("NosInterc", 3.0f);
    }
}

// With no charge left, the click grants charges and asks for the ad but starts no boost; that
// takes another click. With 2 stored, it writes 1 and locks the button until NosInterc() or
// GiveReward() frees it.
void VehicleHudButton::ClickNosOneTime() {
    if (keys::read(keys::nos) <= 0) {
        engine::log::info("no nitro charges left: granting {} for an ad", kFreeCharges);
        GiveReward();
        if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitialWithLoading();
    } else {
        isPressing = true;
        keys::write(keys::nos, keys::read(keys::nos) - 1);
        if (OV_GameController* gc = OV_GameController::instance()) gc->ChangeNosValue();
        setUsable(false);
    }
    Analytics::LogEvent("GP_Nos_Pressed_Btn");
}

void VehicleHudButton::GiveReward() {
    // Adds to the stored count rather than replacing it, so 0 becomes 3.
    keys::write(keys::nos, keys::read(keys::nos) + kFreeCharges);
    if (OV_GameController* gc = OV_GameController::instance()) gc->ChangeNosValue();
    setUsable(true);
}

void VehicleHudButton::NosInterc() { setUsable(true); }

void VehicleHudButton::ClickBrake() { driven::brakeLights(true); }
void VehicleHudButton::ReleaseBrake() { driven::brakeLights(false); }

void VehicleHudButton::reflect(engine::TypeBuilder<VehicleHudButton>& b) {
    using B = VehicleHudButton;
    using VB = engine::VehicleButton;
    // Naming an inherited member yields a pointer to a member of VehicleButton, so each is cast to
    // the derived class this builder is for.
    b.field("role", static_cast<VB::Role B::*>(&VB::role))
        .field("input", static_cast<float B::*>(&VB::input))
        .field("sensitivity", static_cast<float B::*>(&VB::sensitivity))
        .field("gravity", static_cast<float B::*>(&VB::gravity))
        .field("isPressing", static_cast<bool B::*>(&VB::isPressing))
        .field("gauge", static_cast<engine::Ref<engine::Image> B::*>(&VB::gauge))
        .field("RaceBtn", &B::RaceBtn)
        .field("NosButtn", &B::NosButtn)
        .field("NosBtn", &B::NosBtn)
        .field("NosFill", &B::NosFill)
        .op("OnPointerDown", &B::OnPointerDown)
        .op("OnPointerUp", &B::OnPointerUp)
        .op("ClickNosOneTime", &B::ClickNosOneTime)
        .op("GiveReward", &B::GiveReward)
        .op("NosInterc", &B::NosInterc)
        .op("ClickBrake", &B::ClickBrake)
        .op("ReleaseBrake", &B::ReleaseBrake);
}

}  // namespace game

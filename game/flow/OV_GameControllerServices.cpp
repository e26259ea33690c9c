/*
 * Refills fuel, repairs vehicles and spends or grants stored boosts in answer to button presses. A
 * restore writes the full value to the vehicle, brings the display into line and then asks for an
 * interstitial, so it does not depend on how the ad turns out. Boost counts live in the key store,
 * and labels are redrawn from there after a change. Buttons with a cooldown are disabled on the
 * press and enabled again by a delayed call made by name. Where a helicopter or bike can be found
 * in two ways, the controller's own object comes before the shared instance.
 */
#include <array>
#include <string>

#include "engine/content/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/OptionalParts.h"
#include "engine/vehicles/HelicopterController.h"
#include "engine/vehicles/VehicleController.h"
#include "game/flow/OV_GameController.h"
#include "game/flow/StoreKeys.h"
#include "game/services/AdsManager.h"
#include "game/services/Analytics.h"
#include "game/vehicles/BikeCamera.h"
#include "game/vehicles/DrivenVehicle.h"
#include "game/vehicles/HelicopterFuel.h"
#include "game/vehicles/HelicopterStats.h"
#include "game/vehicles/HudFormat.h"
#include "game/vehicles/bikeHandler.h"

// The vehicle services: the refuel and repair offers, the truck reset and the three
// stored boosts. No restore can fail and an empty boost never blocks its button: the
// press becomes a grant of charges paid for with an interstitial.

namespace game {

namespace {

void setUsable(const engine::Ref<engine::Button>& b, bool usable) {
    if (b) b->interactable = usable;
}

void fill(const engine::Ref<engine::Image>& i, float amount) {
    if (i) i->setFillAmount(amount);
}

// Reads the stored count, changes it and writes it straight back, so the store stays the only
// copy. There is no lower limit here: callers must check for a count above 0 before passing -1.
int32_t addCharges(keys::IntKey key, int32_t delta) {
    const int32_t next = keys::read(key) + delta;
    keys::write(key, next);
    return next;
}

// Repair texts and icons by vehicle kind; ids outside every range keep the panel as it was.
struct RepairKind {
    // Both ends of the range belong to the kind.
    int32_t firstId, lastId;
    const char* text;
    // Position in RepairVehicleIcon, so the order of the scene's icon list has to match this
    // table.
    int icon;
};
// The ranges do not overlap, so at most one row fits an id. The ids 13 and 14, and those above 18,
// fit none.
constexpr std::array<RepairKind, 4> kRepairKinds{{
    {0, 2, "YOUR TRUCK WILL BE\n<color=yellow>REPAIRED</color> BY WATCHING\n VIDEO!", 0},
    {3, 12, "YOUR CAR WILL BE\n<color=yellow>REPAIRED</color> BY WATCHING\n VIDEO!", 1},
    {15, 15, "YOUR TANK WILL BE\n<color=yellow>REPAIRED</color> BY WATCHING\n VIDEO!", 2},
    {16, 18, "YOUR BIKE WILL BE\n<color=yellow>REPAIRED</color> BY WATCHING\n VIDEO!", 3},
}};

// Prefers the stats on this controller's helicopter and turns to the shared instance only if the
// model or the component is missing. The result can still be null.
HelicopterStats* helicopterStats(const OV_GameController& gc) {
    if (gc.HelicopterModel) {
        if (auto* s = gc.HelicopterModel->getComponent<HelicopterStats>()) return s;
    }
    return HelicopterStats::instancce();
}

HelicopterFuel* helicopterFuel(const OV_GameController& gc) {
    if (gc.HelicopterModel) {
        if (auto* f = gc.HelicopterModel->getComponent<HelicopterFuel>()) return f;
    }
    return HelicopterFuel::instance();
}

}  // namespace

void OV_GameController::TrcukFuelPanelOn() {
    engine::setShown(Game_Elements.FuelPanel, true);
    ShowMB();
    Analytics::LogEvent("GP_Trcuk_Fuel_Panel_Open");
}

void OV_GameController::TrcukRefillOnAd() {
    engine::setShown(Game_Elements.FuelPanel, false);
    // The tank is filled before the ad is requested, so the player gets the fuel even when no ads
    // manager is present.
    driven::refuel();
    engine::setLabel(FuelText, "100%");
    fill(FuelImage, 1.0f);
    HideMB();
    if (AdsManager* ads = adsManager()) ads->ShowInterstitialWithLoading();
    playBtnSound();
    Analytics::LogEvent("GP_Trcuk_Refill_Close_Btn");
}

void OV_GameController::TrcukRepairPanelOn() {
    engine::setShown(Game_Elements.RepairPanel, true);
    // All icons go off first, so the one from an earlier opening cannot stay beside the new one.
    // An id outside the table therefore keeps the old text but shows no icon.
    for (const auto& icon : Game_Elements.RepairVehicleIcon) engine::setShown(icon, false);
    const int32_t id = driven::carId();
    for (const RepairKind& k : kRepairKinds) {
        // An id of 7 skips the row 0 to 2 and stops at 3 to 12, giving the car text and icon 1.
        if (id < k.firstId || id > k.lastId) continue;
        engine::setLabel(Game_Elements.RepairPanelText, k.text);
        // The scene may list fewer icons than the table expects; the text is then set without an
        // icon.
        if (static_cast<size_t>(k.icon) < Game_Elements.RepairVehicleIcon.size()) {
            engine::setShown(Game_Elements.RepairVehicleIcon[static_cast<size_t>(k.icon)], true);
        }
        break;
    }
    ShowMB();
    Analytics::LogEvent("GP_Vehicle_Repair_Panel_Open");
}

// Health is stored as a whole number out of 100, while the bar takes a fraction, hence 100 for the
// vehicle and 1.0 for the image.
void OV_GameController::TrcukRepairOnAd() {
    engine::setShown(Game_Elements.RepairPanel, false);
    driven::setHealth(100);
    engine::setLabel(HealthText, "100%");
    fill(HealthImage, 1.0f);
    HideMB();
    if (AdsManager* ads = adsManager()) ads->ShowInterstitialWithLoading();
    playBtnSound();
    Analytics::LogEvent("GP_Trcuk_Repair_Panel_Close_Btn");
}

// Rights the vehicle and blocks the button for three seconds. The counter goes up before it is
// tested, so an ad is due when it reaches 3, 6, 9 and so on.
void OV_GameController::ActiveTruckReset() {
    ++count;
    driven::resetUpright();
    setUsable(TruckResetBtn, false);
    invoke("RestBtnInt", 3.0f);
    playBtnSound();
    if (count % 3 == 0) {
        if (AdsManager* ads = adsManager()) ads->ShowInterstitialWithLoading();
    }
    Analytics::LogEvent("GC_Active_Truck_Reset_Btn");
}

void OV_GameController::RestBtnInt() { setUsable(TruckResetBtn, true); }

void OV_GameController::ChangeNosValue() { engine::setLabel(NOSValue, hud::counter(keys::read(keys::nos))); }
void OV_GameController::CarJumpValue() { engine::setLabel(JUMPValue, hud::counter(keys::read(keys::jumpCar))); }
void OV_GameController::CarRapmValue() { engine::setLabel(rampText, hud::counter(keys::read(keys::rampCar))); }

// With no charges left, the press grants four and asks for an ad but does not jump; the next press
// jumps and leaves three. The button is disabled for two seconds in both cases.
void OV_GameController::CarJump() {
    setUsable(JumpBtn, false);
    if (keys::read(keys::jumpCar) <= 0) {
        GiveReward();
        if (AdsManager* ads = adsManager()) ads->ShowInterstitialWithLoading();
    } else {
        engine::VehicleController* v = driven::vehicle();
        if (engine::Rigidbody* body = v ? v->body() : nullptr) {
            // An impulse changes speed at once, by its size divided by the mass: a body of 1500
            // would gain 8 units of upward speed, and a heavier one less.
            body->addForce({0.0f, 12000.0f, 0.0f}, engine::ForceMode::Impulse);
        }
        addCharges(keys::jumpCar, -1);
        CarJumpValue();
    }
    invoke("JumpInteractable", 2.0f);
    Analytics::LogEvent("GP_Car_Jump_Btn");
}

void OV_GameController::JumpInteractable() { setUsable(JumpBtn, true); }

// Redraws the label after the grant, because addCharges changes only the store.
void OV_GameController::GiveReward() {
    addCharges(keys::jumpCar, 4);
    CarJumpValue();
}

// Works only while the player is in a car, though the event is logged either way. An empty count
// is topped up by four without placing a ramp, and the buttons then stay usable, unlike in
// CarJump.
void OV_GameController::RamInstantiate() {
    if (inCar) {
        if (keys::read(keys::rampCar) <= 0) {
            GiveRewardRamp();
            if (AdsManager* ads = adsManager()) ads->ShowInterstitialWithLoading();
        } else {
            addCharges(keys::rampCar, -1);
            CarRapmValue();
            // The ramp and NoseBtn share one cooldown of four seconds, and RampBtnInteractable has
            // to release both.
            setUsable(RampBtn, false);
            setUsable(NoseBtn, false);
            invoke("RampBtnInteractable", 4.0f);
            const engine::GameObject* at = driven::rampSpawnPosition();
            if (at && !RampTemplate.empty()) {
                engine::GameObject* ramp =
                    engine::instantiate(RampTemplate, at->transform().position(), at->transform().rotation());
                // Each ramp removes itself after 15 seconds. As the cooldown is shorter, presses
                // at 0, 4, 8 and 12 seconds can leave four ramps standing together.
                if (ramp) engine::destroy(ramp, 15.0f);
            }
        }
    }
    Analytics::LogEvent("Police_Car_Ramp_Insit");
}

void OV_GameController::RampBtnInteractable() {
    setUsable(RampBtn, true);
    setUsable(NoseBtn, true);
}

void OV_GameController::GiveRewardRamp() {
    addCharges(keys::rampCar, 4);
    CarRapmValue();
}

// Bike ramps have a count of their own, and no label is redrawn here.
void OV_GameController::GiveRewardRampBike() { addCharges(keys::rampBike, 4); }

// This jump costs no charge; the one-second cooldown is its only limit. The press is harmless
// without a current board, and the button still comes back.
void OV_GameController::hoverdBoardJump() {
    setUsable(hoverdBoardJumpBtn, false);
    if (CurrentActiveHoverdBoard) {
        if (auto* body = CurrentActiveHoverdBoard->getComponent<engine::Rigidbody>()) {
            body->addForce({0.0f, 2000.0f, 0.0f}, engine::ForceMode::Impulse);
        }
    }
    invoke("hoverdBoardJumpBtnInteractable", 1.0f);
    Analytics::LogEvent("GP_hoverdBoard_Jump_Btn");
}

void OV_GameController::hoverdBoardJumpBtnInteractable() { setUsable(hoverdBoardJumpBtn, true); }

void OV_GameController::BikeHealthAfterAds() {
    engine::Time::setTimeScale(1.0f);
    bikeHandler* bike = CurrentActiveBike ? CurrentActiveBike->getComponent<bikeHandler>() : nullptr;
    // Falls back to the shared handler when no current bike is set or it lacks the component.
    if (!bike) bike = bikeHandler::instance();
    if (bike) {
        bike->bikeHealth = 100;
        if (BikeCamera* view = BikeCamera::instance()) {
            if (view->HealthText) view->HealthText->setText(std::to_string(bike->bikeHealth));
            engine::setShown(view->HealthPanel, false);
            if (view->HealthBar) view->HealthBar->setFillAmount(static_cast<float>(bike->bikeHealth) / 100.0f);
        }
    }
    if (AdsManager* ads = adsManager()) ads->ShowInterstitialWithLoading();
    HideMB();
    Analytics::LogEvent("GP_Bike_Health_After_Ad_Btn");
}

// The bike's fuel is kept by the BikeCamera and not by the bike's handler, so without a camera
// instance nothing is refilled. Time, ad and event follow all the same.
void OV_GameController::BikeRefuelAfterAds() {
    if (BikeCamera* view = BikeCamera::instance()) {
        view->Fuel = 100.0f;
        engine::setShown(view->RefuelPanel, false);
        // The flag has to change along with the panel, or it would still report the panel as open.
        view->RefuelPanelShown = false;
        if (view->FuelBar) view->FuelBar->setFillAmount(view->Fuel / 100.0f);
    }
    engine::Time::setTimeScale(1.0f);
    if (AdsManager* ads = adsManager()) ads->ShowInterstitialWithLoading();
    HideMB();
    Analytics::LogEvent("GP_Bike_Refill_After_Ad_Btn");
}

// Stops game time while the offer is open. HeliFuelOnetime stays set until HeliRefilOnAdd clears
// it and sets time running again.
void OV_GameController::HeliFuelRefilPanel() {
    engine::setShown(HeliFuelPanel, true);
    HeliFuelOnetime = true;
    engine::Time::setTimeScale(0.0f);
    ShowMB();
}

void OV_GameController::HeliRefilOnAdd() {
    engine::Time::setTimeScale(1.0f);
    engine::setShown(HeliFuelPanel, false);
    if (HelicopterFuel* fuel = helicopterFuel(*this)) {
        fuel->amount = 100.0f;
        // The display is refreshed after the amount is set, so that it shows the new value.
        fuel->ShowFuel();
    }
    HeliFuelOnetime = false;
    if (AdsManager* ads = adsManager()) ads->ShowInterstitialWithLoading();
    HideMB();
    Analytics::LogEvent("GP_Heli_Refil_On_Add_Btn");
}

void OV_GameController::HeliRepairPanelTrue() {
    engine::setShown(HeliRepairPanel, true);
    HideMB();
}

void OV_GameController::HeliRepairOnAdd() {
    engine::Time::setTimeScale(1.0f);
    engine::setShown(HeliRepairPanel, false);
    if (HelicopterStats* stats = helicopterStats(*this)) {
        stats->HeliCurrentHealth = 100.0f;
        // Health is held both by the stats and by the flight controller, and both have to be
        // restored or they would disagree. The controller is taken from the object that owns the
        // stats, so the two values belong to the same helicopter even when the shared instance was
        // used.
        if (auto* flight = stats->gameObject()->getComponent<engine::HelicopterController>()) flight->health = 100.0f;
        stats->ShowHealth();
    }
    HideMB();
    if (AdsManager* ads = adsManager()) ads->ShowInterstitialWithLoading();
    Analytics::LogEvent("GP_Heli_Repair_On_Add_Btn");
}

// The cooldowns above pass names such as "RestBtnInt" and "JumpInteractable" to invoke. Their odd
// spellings have to stay the same there and here, or a disabled button would not come back.
void OV_GameController::reflectServices(engine::TypeBuilder<OV_GameController>& b) {
    using C = OV_GameController;
    b.op("TrcukFuelPanelOn", &C::TrcukFuelPanelOn)
        .op("TrcukRefillOnAd", &C::TrcukRefillOnAd)
        .op("TrcukRepairPanelOn", &C::TrcukRepairPanelOn)
        .op("TrcukRepairOnAd", &C::TrcukRepairOnAd)
        .op("ActiveTruckReset", &C::ActiveTruckReset)
        .op("RestBtnInt", &C::RestBtnInt)
        .op("ChangeNosValue", &C::ChangeNosValue)
        .op("CarJumpValue", &C::CarJumpValue)
        .op("CarRapmValue", &C::CarRapmValue)
        .op("CarJump", &C::CarJump)
        .op("JumpInteractable", &C::JumpInteractable)
        .op("GiveReward", &C::GiveReward)
        .op("RamInstantiate", &C::RamInstantiate)
        .op("RampBtnInteractable", &C::RampBtnInteractable)
        .op("GiveRewardRamp", &C::GiveRewardRamp)
        .op("GiveRewardRampBike", &C::GiveRewardRampBike)
        .op("hoverdBoardJump", &C::hoverdBoardJump)
        .op("hoverdBoardJumpBtnInteractable", &C::hoverdBoardJumpBtnInteractable)
        .op("BikeHealthAfterAds", &C::BikeHealthAfterAds)
        .op("BikeRefuelAfterAds", &C::BikeRefuelAfterAds)
        .op("HeliFuelRefilPanel", &C::HeliFuelRefilPanel)
        .op("HeliRefilOnAdd", &C::HeliRefilOnAdd)
        .op("HeliRepairPanelTrue", &C::HeliRepairPanelTrue)
        .op("HeliRepairOnAdd", &C::HeliRepairOnAdd);
}

}  // namespace game

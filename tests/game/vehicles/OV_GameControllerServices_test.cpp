/*
 * Checks the controller's services for the vehicles: boost counters, jump, ramp, truck reset, and
 * the repair and fuel offers. Boost charges live in the settings store; a press spends one or,
 * when none is left, grants four, and the label follows. The tests set a starting state, call the
 * method behind a button and read back store, labels, panels and vehicle. controller() comes
 * before vehicle(), because vehicle() marks the player as driving only on a controller that
 * already exists.
 */
#include <string>

#include "RidesFixture.h"
#include "engine/vehicles/HelicopterController.h"
#include "game/flow/StoreKeys.h"
#include "game/vehicles/HelicopterFuel.h"
#include "game/vehicles/HelicopterStats.h"

using namespace ridestest;

namespace {
// The panel text is compared as a whole, so colour tags, line breaks and the space before VIDEO
// must match exactly.
const char* const kTruckText = "YOUR TRUCK WILL BE\n<color=yellow>REPAIRED</color> BY WATCHING\n VIDEO!";
const char* const kTankText = "YOUR TANK WILL BE\n<color=yellow>REPAIRED</color> BY WATCHING\n VIDEO!";
const char* const kBikeText = "YOUR BIKE WILL BE\n<color=yellow>REPAIRED</color> BY WATCHING\n VIDEO!";
const char* const kCarText = "YOUR CAR WILL BE\n<color=yellow>REPAIRED</color> BY WATCHING\n VIDEO!";
}  // namespace

TEST_F(RidesTest, BoostCountersShowTwoDigitsOrAdWhenEmpty) {
    game::OV_GameController& c = controller();
    // Member pointers tie a stored key to the method that refreshes its label and to the label
    // itself, so one loop can run the same values through all three counters.
    struct Counter {
        std::string_view key;
        void (game::OV_GameController::*refresh)();
        engine::Ref<engine::Text> game::OV_GameController::*label;
    };
    const Counter counters[] = {
        {"NOS", &game::OV_GameController::ChangeNosValue, &game::OV_GameController::NOSValue},
        {"JumpCar", &game::OV_GameController::CarJumpValue, &game::OV_GameController::JUMPValue},
        {"RampCar", &game::OV_GameController::CarRapmValue, &game::OV_GameController::rampText},
    };
    // Zero and below read as AD, single digits are padded to two, and longer numbers such as 123
    // are shown uncut.
    const std::pair<int, const char*> shown[] = {{-2, "AD"}, {0, "AD"}, {1, "01"}, {5, "05"}, {12, "12"}, {123, "123"}};
    for (const Counter& k : counters) {
        for (const auto& [stored, text] : shown) {
            engine::Prefs::setInt(k.key, stored);
            (c.*k.refresh)();
            EXPECT_EQ((c.*k.label)->text, text) << k.key << " = " << stored;
        }
    }
}

// The last charge jumps and leaves "AD"; the next press grants four and does not jump.
TEST_F(RidesTest, JumpSpendsTheLastChargeThenGrantsFourWithoutJumping) {
    game::OV_GameController& c = controller();
    game::TruckStatsVehicle* car = vehicle("Car", {0, 5, 0}, 3);
    // The car floats without gravity, so upward speed can only come from the jump.
    engine::Rigidbody* body = car->Player->body();
    engine::Prefs::setInt("JumpCar", 1);
    steps(1);

    c.CarJump();
    // The button is locked within the call itself, before a frame has run.
    EXPECT_FALSE(c.JumpBtn->interactable);
    steps(1);
    EXPECT_GT(body->velocity().y, 1.0f);
    // The fallback of -1 keeps a missing key from passing as a stored 0.
    EXPECT_EQ(engine::Prefs::getInt("JumpCar", -1), 0);
    EXPECT_EQ(c.JUMPValue->text, "AD");

    // With the frame already run this makes 1.92 s since the press, just short of the 2 s lock;
    // the next wait takes it to 2.12 s.
    seconds(1.9f);
    EXPECT_FALSE(c.JumpBtn->interactable) << "a second press within 2 s";
    seconds(0.2f);
    EXPECT_TRUE(c.JumpBtn->interactable);

    // Speed left over from the first jump would look like a second one, so the car is stopped
    // first.
    body->setVelocity(glm::vec3(0.0f));
    c.CarJump();
    steps(1);
    EXPECT_NEAR(body->velocity().y, 0.0f, 1e-3f);
    EXPECT_EQ(engine::Prefs::getInt("JumpCar", -1), 4);
    EXPECT_EQ(c.JUMPValue->text, "04");
}

TEST_F(RidesTest, RepairPanelNamesTheVehicleKindAndLeavesUnknownKindsAlone) {
    game::OV_GameController& c = controller();
    struct Case {
        int id;
        const char* text;
        int icon;  // -1: none shown
    };
    // The samples sit at the edges of the kinds: 0 and 2 are trucks, 3 and 12 cars, 15 the tank,
    // 16 and 18 bikes. 13 and 14 belong to none, so their text stays and no icon shows.
    const Case cases[] = {
        {0, kTruckText, 0}, {2, kTruckText, 0}, {3, kCarText, 1},  {12, kCarText, 1},
        {13, "unchanged", -1}, {14, "unchanged", -1}, {15, kTankText, 2}, {16, kBikeText, 3}, {18, kBikeText, 3},
    };
    for (const Case& k : cases) {
        game::TruckStatsVehicle* car = vehicle("Car", {0, 5, 0}, k.id);
        c.Game_Elements.RepairPanelText->setText("unchanged");
        // All icons start switched on, so the check below also proves that the ones for other
        // kinds are hidden.
        for (auto& icon : c.Game_Elements.RepairVehicleIcon) icon->setActive(true);
        c.TrcukRepairPanelOn();
        EXPECT_TRUE(c.Game_Elements.RepairPanel->activeSelf());
        EXPECT_EQ(c.Game_Elements.RepairPanelText->text, k.text) << "id " << k.id;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(c.Game_Elements.RepairVehicleIcon[size_t(i)]->activeSelf(), i == k.icon) << "id " << k.id;
        }
        // The old vehicle has to be gone before the next one is registered as the driven one, and
        // the frame lets the removal take effect.
        engine::destroy(car->gameObject());
        steps(1);
    }
}

TEST_F(RidesTest, RepairAndRefuelRestoreTheDrivenVehicle) {
    game::OV_GameController& c = controller();
    game::TruckStatsVehicle* truck = vehicle("Truck", {0, 5, 0}, 0);
    // Starting below zero shows that health is set and not added to: -5 + 100 would end at 95.
    truck->TruckHealth = -5;
    truck->Fuel->setAmount(0.0f);
    truck->OnetimeFill = true;
    // A stopped engine and locked controls are the state the two calls below must undo between
    // them, besides refilling the tank.
    truck->Player->stopEngine();
    truck->Player->canControl = false;
    c.Game_Elements.RepairPanel->setActive(true);
    c.Game_Elements.FuelPanel->setActive(true);

    c.TrcukRepairOnAd();
    c.TrcukRefillOnAd();

    EXPECT_EQ(truck->TruckHealth, 100);
    EXPECT_FLOAT_EQ(truck->Fuel->amount(), 100.0f);
    EXPECT_TRUE(truck->Player->engineRunning());
    EXPECT_TRUE(truck->Player->canControl);
    EXPECT_FALSE(truck->OnetimeFill) << "the empty-tank offer must open again next time";
    EXPECT_EQ(c.HealthText->text, "100%");
    EXPECT_EQ(c.FuelText->text, "100%");
    EXPECT_FALSE(c.Game_Elements.RepairPanel->activeSelf());
    EXPECT_FALSE(c.Game_Elements.FuelPanel->activeSelf());
}

TEST_F(RidesTest, TruckResetCountsPressesAndRestsTheButtonForThreeSeconds) {
    game::OV_GameController& c = controller();
    vehicle("Truck", {0, 5, 0}, 0);
    // Three rounds show that the count goes on rising after each rest of the button. The waits
    // check it at 2.9 s and 3.1 s, on either side of the 3 s limit.
    for (int press = 1; press <= 3; ++press) {
        c.ActiveTruckReset();
        EXPECT_EQ(c.truckResetCount(), press);
        EXPECT_FALSE(c.TruckResetBtn->interactable);
        seconds(2.9f);
        EXPECT_FALSE(c.TruckResetBtn->interactable);
        seconds(0.2f);
        EXPECT_TRUE(c.TruckResetBtn->interactable);
    }
}

// Without a driven vehicle the ramp button changes nothing; with one an empty counter
// turns the press into four charges.
TEST_F(RidesTest, RampOnFootChangesNothingAndAnEmptyCounterGrantsFour) {
    game::OV_GameController& c = controller();
    engine::Prefs::setInt("RampCar", 0);
    // On foot even the grant of four is withheld, so the empty counter stays at 0.
    c.inCar = false;
    c.RamInstantiate();
    EXPECT_EQ(engine::Prefs::getInt("RampCar", -1), 0);

    // Creating the vehicle also sets inCar, since the controller already exists.
    vehicle("Truck", {0, 5, 0}, 0);
    c.RamInstantiate();
    EXPECT_EQ(engine::Prefs::getInt("RampCar", -1), 4);
    EXPECT_EQ(c.rampText->text, "04");
    // A press that only grants charges does not lock the button, so the next one can spend a
    // charge at once.
    EXPECT_TRUE(c.RampBtn->interactable);

    c.RamInstantiate();
    EXPECT_EQ(engine::Prefs::getInt("RampCar", -1), 3);
    EXPECT_FALSE(c.RampBtn->interactable);
    // Spending a charge, 4 to 3, rests the nose button together with the ramp button; both are
    // free again after 4.1 s.
    EXPECT_FALSE(c.NoseBtn->interactable);
    seconds(4.1f);
    EXPECT_TRUE(c.RampBtn->interactable);
    EXPECT_TRUE(c.NoseBtn->interactable);
}

TEST_F(RidesTest, HelicopterFuelOfferPausesAndItsRefillResumesWithAFullTank) {
    game::OV_GameController& c = controller();
    engine::GameObject* heli = engine::GameObject::create("Helicopter");
    auto* fuel = heli->addComponent<game::HelicopterFuel>();
    c.HelicopterModel = heli;
    fuel->amount = 0.0f;
    // The empty tank is noticed during a frame, which opens the panel and stops game time.
    steps(1);
    EXPECT_TRUE(c.HeliFuelOnetime);
    EXPECT_TRUE(c.HeliFuelPanel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);

    // Game time stands still here, so the refill has to resume it within the call; no frame runs
    // before the checks. It also clears the one-time flag, which is set while the offer is open.
    c.HeliRefilOnAdd();
    EXPECT_FALSE(c.HeliFuelOnetime);
    EXPECT_FALSE(c.HeliFuelPanel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(fuel->amount, 100.0f);
}

TEST_F(RidesTest, HelicopterRepairRestoresBothHealthValuesAndTheDisplay) {
    game::OV_GameController& c = controller();
    engine::GameObject* heli = engine::GameObject::create("Helicopter");
    auto* flight = heli->addComponent<engine::HelicopterController>();
    auto* stats = heli->addComponent<game::HelicopterStats>();
    stats->HeliHealth = labelled<engine::Image>("Bar", heli);
    stats->HeliHealthPer = labelled<engine::Text>("Percent", heli);
    c.HelicopterModel = heli;
    // Health is held twice, by the stats and by the flight controller. Both start at zero, so
    // restoring just one of them would fail.
    stats->HeliCurrentHealth = 0.0f;
    flight->health = 0.0f;
    c.HeliRepairPanel->setActive(true);

    c.HeliRepairOnAdd();
    EXPECT_FLOAT_EQ(stats->HeliCurrentHealth, 100.0f);
    EXPECT_FLOAT_EQ(flight->health, 100.0f);
    EXPECT_FLOAT_EQ(stats->HeliHealth->fillAmount(), 1.0f);
    EXPECT_EQ(stats->HeliHealthPer->text, "100%");
    EXPECT_FALSE(c.HeliRepairPanel->activeSelf());
}

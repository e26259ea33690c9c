/*
 * Checks what a crash costs the helicopter, when the repair offer opens and how the fuel gauge
 * shows its amount. The crash tests call fly() first, because it fills the pointers that crash()
 * and the assertions read. Collisions and zone exits are then passed straight to the stats
 * component, which changes health, bar and text together. A latch ties the crashes together: one
 * that costs health closes it, and leaving a zone arms it again.
 */
#include "RidesFixture.h"
#include "engine/physics/Collision.h"
#include "engine/vehicles/HelicopterController.h"
#include "game/vehicles/HelicopterFuel.h"
#include "game/vehicles/HelicopterStats.h"

using namespace ridestest;

namespace {
class HelicopterTest : public RidesTest {
protected:
    // A helicopter hanging in the air at `height` above a ground slab, flown by the player.
    void fly(float height) {
        game::OV_GameController& c = controller();
        ground = block("Ground", {0, -0.5f, 0}, {200, 1, 200});
        heli = engine::GameObject::create("Helicopter");
        heli->transform().setPosition({0, height, 0});
        flight = heli->addComponent<engine::HelicopterController>();
        // A kinematic body ignores gravity and forces, so the helicopter keeps its height however
        // many frames run.
        flight->body()->setIsKinematic(true);
        stats = heli->addComponent<game::HelicopterStats>();
        stats->HeliHealth = labelled<engine::Image>("Bar", heli);
        stats->HeliHealthPer = labelled<engine::Text>("Percent", heli);
        // The zone stands 50 m off on both axes, clear of the helicopter, so a zone exit happens
        // only when a test calls onTriggerExit itself.
        zone = block("Zone", {50, 0, 50}, {2, 2, 2})->getComponent<engine::BoxCollider>();
        zone->setIsTrigger(true);
        c.HelicopterModel = heli;
        c.InHelicopter = true;
        steps(2);
    }
    // The collision is empty, so the outcome rests on height, latch and rider and not on what was
    // struck.
    void crash() { stats->onCollisionEnter(engine::Collision{}); }

    engine::GameObject* ground = nullptr;
    engine::GameObject* heli = nullptr;
    engine::HelicopterController* flight = nullptr;
    game::HelicopterStats* stats = nullptr;
    engine::BoxCollider* zone = nullptr;
};
}  // namespace

TEST(HelicopterStatsRule, OnlyCrashesAboveFiftyMetresHurt) {
    EXPECT_FALSE(game::HelicopterStats::highEnoughToHurt(0.0f));
    // The limit itself is harmless: the comparison is strict, so 50 does not hurt and 50.01 does.
    EXPECT_FALSE(game::HelicopterStats::highEnoughToHurt(50.0f));
    EXPECT_TRUE(game::HelicopterStats::highEnoughToHurt(50.01f));
}

TEST_F(HelicopterTest, ACrashHighUpCostsTenOnceUntilTheHelicopterLeavesAZone) {
    fly(80.0f);
    // At 50 m or less the crash would cost nothing and the checks below would fail for a
    // misleading reason.
    ASSERT_GT(flight->effectiveHeight(), 50.0f);
    crash();
    EXPECT_FLOAT_EQ(stats->HeliCurrentHealth, 90.0f);
    EXPECT_EQ(stats->HeliHealthPer->text, "90%");
    EXPECT_FLOAT_EQ(stats->HeliHealth->fillAmount(), 0.9f);
    crash();
    EXPECT_FLOAT_EQ(stats->HeliCurrentHealth, 90.0f) << "latched until a zone is left";
    stats->onTriggerExit(*zone);
    crash();
    EXPECT_FLOAT_EQ(stats->HeliCurrentHealth, 80.0f);
}

TEST_F(HelicopterTest, LowCrashesAndCrashesOfAnEmptyHelicopterCostNothing) {
    fly(10.0f);
    crash();
    EXPECT_FLOAT_EQ(stats->HeliCurrentHealth, 100.0f);
    EXPECT_TRUE(stats->damageArmed()) << "a harmless crash leaves the latch armed";

    // The latch is still armed and 80 m is high enough to hurt, so the missing rider is the one
    // thing left that can prevent damage.
    heli->transform().setPosition({0, 80, 0});
    gc->InHelicopter = false;
    steps(2);
    crash();
    EXPECT_FLOAT_EQ(stats->HeliCurrentHealth, 100.0f);
}

TEST_F(HelicopterTest, HealthStopsAtZeroAndTheRepairOfferOpensAtOneOrLess) {
    fly(80.0f);
    // 11 - 10 leaves 1, which already opens the offer; the next hit would give -9 and is held at
    // 0. Both hits count although no zone is left in between, as GotHit is called directly.
    stats->HeliCurrentHealth = 11.0f;
    stats->GotHit();
    EXPECT_FLOAT_EQ(stats->HeliCurrentHealth, 1.0f);
    EXPECT_TRUE(gc->HeliRepairPanel->activeSelf());
    // Closed by hand so that the last check proves the second hit opens the panel again.
    gc->HeliRepairPanel->setActive(false);
    stats->GotHit();
    EXPECT_FLOAT_EQ(stats->HeliCurrentHealth, 0.0f);
    EXPECT_EQ(stats->HeliHealthPer->text, "0%");
    EXPECT_TRUE(gc->HeliRepairPanel->activeSelf());
}

TEST_F(HelicopterTest, FuelShowsOnTheHudAndAPickupNeverOverfills) {
    controller();
    // This local hides the fixture member of the same name, which stays null here because fly() is
    // not called.
    engine::GameObject* heli = engine::GameObject::create("Helicopter");
    auto* fuel = heli->addComponent<game::HelicopterFuel>();
    fuel->FuelText = labelled<engine::Text>("FuelText", heli);
    fuel->FuelImage = labelled<engine::Image>("FuelImage", heli);
    // The text drops the fraction, 42.4 showing as 42%, while the bar keeps it as 0.424.
    fuel->amount = 42.4f;
    steps(1);
    EXPECT_EQ(fuel->FuelText->text, "42%");
    EXPECT_NEAR(fuel->FuelImage->fillAmount(), 0.424f, 1e-4f);
    // 42.4 + 80 would be 122.4, so the tank is capped at 100. No frame runs before the text is
    // read, so pickUp has to refresh it itself.
    fuel->pickUp(80.0f, "");
    EXPECT_FLOAT_EQ(fuel->amount, 100.0f);
    EXPECT_EQ(fuel->FuelText->text, "100%");
    EXPECT_FALSE(gc->HeliFuelOnetime);
}

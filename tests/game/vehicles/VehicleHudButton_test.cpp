/*
 * Checks the nitro button: what a press costs, how long the boost lasts, when the button can be
 * used again, and how the race pedal and a boost zone work with it. Charges are kept under the
 * Prefs key NOS, the held state is in isPressing, and whether the button can be used is read from
 * the controller's NoseBtn. After a press the tests step the game so that its timers run.
 */
#include "RidesFixture.h"
#include "game/vehicles/AutoBoost.h"
#include "game/vehicles/VehicleHudButton.h"

using namespace ridestest;

namespace {
class NosTest : public RidesTest {
protected:
    void SetUp() override {
        game::OV_GameController& c = controller();
        engine::GameObject* o = c.NoseBtn->gameObject();
        // Switched off while the component is added and filled in, so that it comes into use with
        // its role and gauge picture already set.
        o->setActive(false);
        nos = o->addComponent<game::VehicleHudButton>();
        nos->NosBtn = true;
        nos->role = engine::VehicleButton::Role::Boost;
        nos->NosFill = labelled<engine::Image>("NosFill", o);
        o->setActive(true);
        steps(1);
    }
    bool usable() const { return gc->NoseBtn->interactable; }
    game::VehicleHudButton* nos = nullptr;
};
}  // namespace

TEST_F(NosTest, APressWithoutChargesGrantsThreeInsteadOfBoosting) {
    engine::Prefs::setInt("NOS", 0);
    nos->ClickNosOneTime();
    EXPECT_FALSE(nos->isPressing);
    // The default of -1 tells a missing key from a stored zero.
    EXPECT_EQ(engine::Prefs::getInt("NOS", -1), 3);
    EXPECT_EQ(gc->NOSValue->text, "03");
    EXPECT_TRUE(usable());
}

TEST_F(NosTest, ABoostSpendsAChargeAndHoldsUntilTheGaugeRunsLow) {
    engine::Prefs::setInt("NOS", 1);
    nos->ClickNosOneTime();
    EXPECT_TRUE(nos->isPressing);
    EXPECT_EQ(engine::Prefs::getInt("NOS", -1), 0);
    // With the last charge spent the label shows AD instead of a number.
    EXPECT_EQ(gc->NOSValue->text, "AD");
    EXPECT_FALSE(usable());
    steps(5);
    EXPECT_GT(nos->input, 0.0f) << "the boost feeds the vehicle although its button is out of use";

    // A gauge down to 0.2 ends the boost at the next step. The button stays out of use for about 3
    // s after that: not yet back at 2.9 s, back by 3.1 s.
    nos->NosFill->setFillAmount(0.2f);
    steps(1);
    EXPECT_FALSE(nos->isPressing);
    seconds(2.9f);
    EXPECT_FALSE(usable());
    seconds(0.2f);
    EXPECT_TRUE(usable());
}

TEST_F(NosTest, WithoutAGaugePictureTheDrivenVehiclesGaugeBringsTheButtonBack) {
    nos->NosFill.reset();
    engine::VehicleController* car = vehicle("Truck", {0, 5, 0})->Player.get();
    engine::Prefs::setInt("NOS", 3);
    for (int press = 0; press < 3; ++press) {
        ASSERT_TRUE(usable()) << "press " << press;
        nos->ClickNosOneTime();
        EXPECT_FALSE(usable());
        car->setBoostGauge(0.15f);
        seconds(3.1f);
        EXPECT_FALSE(nos->isPressing);
        // Refilled for the next round, since a gauge still at 0.15 would end the next boost at
        // once.
        car->setBoostGauge(1.0f);
    }
    // Usable even with no charges left, because a press is then what grants three more.
    EXPECT_TRUE(usable());
    EXPECT_EQ(engine::Prefs::getInt("NOS", -1), 0);
}

TEST_F(NosTest, ThePedalWithARaceLinkStaysDownWhileTheBoostRuns) {
    engine::GameObject* pedal = engine::GameObject::create("Race");
    auto* race = pedal->addComponent<game::VehicleHudButton>();
    race->RaceBtn = pedal;
    race->NosButtn = nos->gameObject();
    steps(1);
    race->OnPointerDown();
    EXPECT_TRUE(race->isPressing);
    nos->isPressing = true;
    race->OnPointerUp();
    // The release came while the nitro button was held, so the pedal stays down until a later step
    // finds the boost over.
    EXPECT_TRUE(race->isPressing);
    steps(3);
    EXPECT_TRUE(race->isPressing);
    // Let up with the boost, not left down for good.
    nos->isPressing = false;
    steps(1);
    EXPECT_FALSE(race->isPressing);
    race->OnPointerDown();
    race->OnPointerUp();
    EXPECT_FALSE(race->isPressing);
    // Clicks do not hold the nitro button down.
    nos->OnPointerDown();
    EXPECT_FALSE(nos->isPressing);
}

TEST_F(NosTest, ABoostZoneHoldsTheBoostForThreeSecondsFree) {
    engine::Prefs::setInt("NOS", 2);
    engine::GameObject* zone = engine::GameObject::create("BoostZone");
    auto* boost = zone->addComponent<game::AutoBoost>();
    game::TruckStatsVehicle* truck = vehicle("Truck", {0, 5, 0}, 0);
    engine::GameObject* stranger = block("Stranger", {0, 5, 0}, {1, 1, 1});
    steps(1);

    // The trigger is called directly. The stranger has a collider but is no vehicle, so it must
    // not start a boost.
    boost->onTriggerEnter(*stranger->getComponent<engine::BoxCollider>());
    EXPECT_FALSE(nos->isPressing);
    boost->onTriggerEnter(*truck->gameObject()->getComponent<engine::BoxCollider>());
    EXPECT_TRUE(nos->isPressing);
    seconds(2.9f);
    EXPECT_TRUE(nos->isPressing);
    seconds(0.2f);
    EXPECT_FALSE(nos->isPressing);
    // Still the two charges from the start: the zone's boost is not paid for with one.
    EXPECT_EQ(engine::Prefs::getInt("NOS", -1), 2);
}

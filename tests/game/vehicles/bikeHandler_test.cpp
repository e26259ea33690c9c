/*
 * Tests the bike's health and fuel together with the camera object that carries their bars, texts
 * and panels. Hits go to the bike and show on the camera's HUD, while fuel is burnt on the camera
 * itself with speed and time passed in directly. Running out of either opens a panel and stops
 * time, and the controller's calls after an ad refill it and let time run again.
 */
#include <cmath>

#include "RidesFixture.h"
#include "game/vehicles/BikeCamera.h"
#include "game/vehicles/bikeHandler.h"

using namespace ridestest;

namespace {
class BikeTest : public RidesTest {
protected:
    void SetUp() override {
        // Set before the camera and the bike exist, so their first step already finds the player
        // riding.
        controller().OnBike = true;
        engine::GameObject* view = engine::GameObject::create("BikeFollowCamera");
        // Kept off until its bars, texts and panels are linked.
        view->setActive(false);
        cam = view->addComponent<game::BikeCamera>();
        cam->HealthBar = labelled<engine::Image>("HealthBar", view);
        cam->FuelBar = labelled<engine::Image>("FuelBar", view);
        cam->HealthText = labelled<engine::Text>("HealthText", view);
        cam->FuelText = labelled<engine::Text>("FuelText", view);
        cam->HealthPanel = engine::GameObject::create("HealthPanel", view);
        cam->RefuelPanel = engine::GameObject::create("RefuelPanel", view);
        cam->HealthPanel->setActive(false);
        cam->RefuelPanel->setActive(false);
        view->setActive(true);
        bike = engine::GameObject::create("Bike")->addComponent<game::bikeHandler>();
        steps(1);
    }

    game::BikeCamera* cam = nullptr;
    game::bikeHandler* bike = nullptr;
};
}  // namespace

TEST_F(BikeTest, OnlyCrashesAbove24KmhCostTenAndTheBikeIsSparedFor1Point5Seconds) {
    // 24 is refused and 25 counts at once, so a refused crash does not start the time in which the
    // bike is spared.
    bike->takeHit(24);
    EXPECT_EQ(bike->bikeHealth, 100);
    bike->takeHit(25);
    EXPECT_EQ(bike->bikeHealth, 90);
    EXPECT_EQ(cam->HealthText->text, "90%");
    EXPECT_FLOAT_EQ(cam->HealthBar->fillAmount(), 0.9f);
    seconds(1.4f);
    bike->takeHit(60);
    EXPECT_EQ(bike->bikeHealth, 90);
    // 1.4 + 0.2 = 1.6 s after the counted crash, just past the 1.5 s; the hit refused in between
    // did not extend it.
    seconds(0.2f);
    bike->takeHit(60);
    EXPECT_EQ(bike->bikeHealth, 80);
}

TEST_F(BikeTest, TheTenthHitOpensTheHealthPanelAndPausesUntilTheRepair) {
    // Ten hits of 10 use up the 100 exactly. The check at the top of each round shows that the
    // panel is still closed with 10 left.
    for (int hit = 1; hit <= 10; ++hit) {
        EXPECT_FALSE(cam->HealthPanel->activeSelf()) << "before hit " << hit;
        bike->takeHit(30);
        // There is no wait after the tenth hit, because the open panel has stopped time.
        if (hit < 10) seconds(1.6f);
    }
    EXPECT_EQ(bike->bikeHealth, 0);
    EXPECT_TRUE(cam->HealthPanel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);

    // The repair refills the health, updates the HUD, closes the panel and sets the time scale
    // back to 1.
    gc->BikeHealthAfterAds();
    EXPECT_EQ(bike->bikeHealth, 100);
    EXPECT_EQ(cam->HealthText->text, "100");
    EXPECT_FALSE(cam->HealthPanel->activeSelf());
    EXPECT_FLOAT_EQ(cam->HealthBar->fillAmount(), 1.0f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(BikeTest, FuelDrainsSlowlyBelow10KmhAndFasterFromIt) {
    struct Case {
        int speed;
        float rate;
    };
    for (const Case& k : {Case{0, 0.3f}, Case{9, 0.3f}, Case{10, 0.75f}, Case{80, 0.75f}}) {
        cam->Fuel = 100.0f;
        // Two seconds burn 2 × 0.3 = 0.6 up to 9 km/h and 2 × 0.75 = 1.5 from 10 km/h on.
        cam->burnFuel(k.speed, 2.0f);
        EXPECT_NEAR(cam->Fuel, 100.0f - 2.0f * k.rate, 1e-4f) << k.speed << " km/h";
        EXPECT_FLOAT_EQ(cam->ConsumptionRate, k.rate);
    }
    cam->Fuel = 7.3f;
    // With no time passed nothing is burnt, but the text is still refreshed: 7.3 becomes "07%",
    // padded to two digits.
    cam->burnFuel(0, 0.0f);
    EXPECT_EQ(cam->FuelText->text, "07%");
}

// A full tank at 9 km/h lasts 100 / 0.3 s; the refuel offer then opens once and pauses.
TEST_F(BikeTest, AnEmptyTankOpensTheRefuelOfferOnceUntilRefilled) {
    const float lasts = 100.0f / 0.3f;
    const float frame = 0.05f;
    float ridden = 0.0f;
    // Stops 0.1 to 0.15 s before the tank is empty, so rounding errors from thousands of small
    // steps cannot empty it early. The 0.2 s after the loop then surely do.
    while (ridden + frame < lasts - 0.1f) {
        cam->burnFuel(9, frame);
        ridden += frame;
    }
    EXPECT_FALSE(cam->RefuelPanelShown);
    cam->burnFuel(9, 0.2f);
    EXPECT_TRUE(cam->RefuelPanelShown);
    EXPECT_TRUE(cam->RefuelPanel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);

    // Closes the panel but leaves the tank empty: RefuelPanelShown stays set and keeps the offer
    // from opening again.
    cam->RefuelPanel->setActive(false);
    cam->burnFuel(9, 1.0f);
    EXPECT_FALSE(cam->RefuelPanel->activeSelf()) << "once per empty tank";

    // The refill also clears that flag, so the next empty tank can open the offer again.
    gc->BikeRefuelAfterAds();
    EXPECT_FLOAT_EQ(cam->Fuel, 100.0f);
    EXPECT_FALSE(cam->RefuelPanelShown);
    EXPECT_FLOAT_EQ(cam->FuelBar->fillAmount(), 1.0f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

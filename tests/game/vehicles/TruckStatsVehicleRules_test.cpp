/*
 * Checks the vehicle's rules as plain static functions, without a scene or frames: numbers go in,
 * a decision or a value comes out. Most cases sit right on either side of a limit, so a change
 * from "at least" to "more than" shows up at once. The sound pick is the exception, as it draws
 * from a seeded random source and is checked over many draws.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/vehicles/TruckStatsVehicleRules.h"

using game::TruckStatsVehicleRules;

TEST(TruckStatsVehicleRules, HitsCountFromTwentyKmhEitherWayOutsideTheCooldown) {
    struct Case {
        bool canDamage;
        float speed;
        bool counts;
    };
    const Case cases[] = {
        {true, 20.0f, true},  {true, 19.9f, false}, {true, -20.0f, true}, {true, -19.9f, false},
        {true, 0.0f, false},  {true, 140.0f, true}, {false, 20.0f, false}, {false, -60.0f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TruckStatsVehicleRules::countsHit(c.canDamage, c.speed), c.counts)
            << "canDamage " << c.canDamage << " at " << c.speed;
    }
}

// Unlike a hit, this rule keeps the sign of the speed: -120 pays nothing although it is faster
// than the 100 that does. Each of the last three rows turns off one flag at 120 km/h, so that flag
// alone decides.
TEST(TruckStatsVehicleRules, NearMissPaysOnlyFlatOutForwardsPastTrafficOutsideTheCooldown) {
    struct Case {
        bool traffic, active, canDamage;
        float speed;
        bool pays;
    };
    const Case cases[] = {
        {true, true, true, 100.0f, true},   {true, true, true, 99.0f, false},
        {true, true, true, 160.0f, true},   {true, true, true, -120.0f, false},
        {true, true, false, 120.0f, false}, {false, true, true, 120.0f, false},
        {true, false, true, 120.0f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TruckStatsVehicleRules::nearMissPays(c.traffic, c.active, c.canDamage, c.speed), c.pays)
            << "traffic " << c.traffic << " active " << c.active << " canDamage " << c.canDamage << " at "
            << c.speed;
    }
}

// Id 15 is the tank and wrecks even at a standstill. For other ids the limit is exclusive and
// ignores direction: 25 and -25 fail, 25.5 and -26 pass. The rows for 16 and -1 pin down that the
// ids around it get no special treatment.
TEST(TruckStatsVehicleRules, TheTankWrecksTrafficAtAnySpeedOtherVehiclesAboveTwentyFive) {
    struct Case {
        int carId;
        float speed;
        bool wrecks;
    };
    const Case cases[] = {
        {15, 0.0f, true},   {15, 3.0f, true},    {0, 25.0f, false}, {0, 25.5f, true},
        {0, -25.0f, false}, {4, -26.0f, true},   {16, 10.0f, false}, {-1, 40.0f, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TruckStatsVehicleRules::wrecksTraffic(c.carId, c.speed), c.wrecks) << "id " << c.carId << " at "
                                                                                     << c.speed;
    }
}

TEST(TruckStatsVehicleRules, MinimapViewWidensWithSpeedBetweenThirtyFiveAndAHundred) {
    struct Case {
        float speed, target;
    };
    // Between the limits the target is linear: 67.5 lies (67.5 - 35) / 65 = 0.5 of the way, which
    // gives 100 + 0.5 × 50 = 125. Outside them it is held at 100 or 150.
    const Case cases[] = {{0.0f, 100.0f}, {35.0f, 100.0f}, {67.5f, 125.0f}, {100.0f, 150.0f}, {180.0f, 150.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(TruckStatsVehicleRules::minimapTarget(c.speed), c.target) << c.speed;

    // Easing at a low speed stops once the view is back at its narrow width.
    EXPECT_TRUE(TruckStatsVehicleRules::minimapZooms(35.0f, 100.0f));
    EXPECT_TRUE(TruckStatsVehicleRules::minimapZooms(10.0f, 120.0f));
    // The small tolerance lets a view at 100.01 count as settled, so easing need not reach 100
    // exactly.
    EXPECT_FALSE(TruckStatsVehicleRules::minimapZooms(34.9f, 100.01f));
    // A long frame never overshoots the target.
    EXPECT_FLOAT_EQ(TruckStatsVehicleRules::minimapStep(100.0f, 150.0f, 1.0f), 150.0f);
    // A tenth of a second covers half the gap of 50, giving 125; a full second, in the line above,
    // is capped at the whole gap.
    EXPECT_FLOAT_EQ(TruckStatsVehicleRules::minimapStep(100.0f, 150.0f, 0.1f), 125.0f);
}

TEST(TruckStatsVehicleRules, ASoundNeverRepeatsTheOneBeforeAndStaysInRange) {
    // The fixed seed repeats the same draws on each run, so a failure can be reproduced.
    engine::Random random(7);
    // Starting from 0 means the first draw cannot be 0, just as if sound 0 had played before.
    int last = 0;
    int seen[8] = {};
    for (int i = 0; i < 400; ++i) {
        const int next = TruckStatsVehicleRules::pickSound(8, last, random);
        ASSERT_GE(next, 0);
        ASSERT_LT(next, 8);
        ASSERT_NE(next, last);
        ++seen[next];
        last = next;
    }
    // Guards against a pick that avoids repeats by jumping between a few sounds: all eight must
    // turn up in the 400 draws.
    for (int n : seen) EXPECT_GT(n, 0);
    // A single sound, or none, cannot differ: it is always the first.
    EXPECT_EQ(TruckStatsVehicleRules::pickSound(1, 0, random), 0);
    // With no sounds the result is still 0, which is no valid index, so a caller has to check for
    // an empty list itself.
    EXPECT_EQ(TruckStatsVehicleRules::pickSound(0, 0, random), 0);
}

/*
 * Checks the phone that summons vehicles: whether the spot ahead is free, which index a mode
 * allows, which event an index stands for and how long a refusal message stays. SetUp builds the
 * phone with a summoning point at the origin and two hidden messages. CarClicked reads the mode
 * from the settings store, so a test sets it before the click.
 */
#include <optional>

#include "RidesFixture.h"
#include "game/vehicles/PhoneController.h"

using namespace ridestest;

namespace {
class PhoneTest : public RidesTest {
protected:
    void SetUp() override {
        engine::GameObject* ui = engine::GameObject::create("Phone");
        phone = ui->addComponent<game::PhoneController>();
        point = engine::GameObject::create("SummonPoint");
        point->transform().setPosition({0, 0, 0});
        phone->transformToInstantiateProduct = point;
        phone->MsgForMode2 = engine::GameObject::create("MsgForMode2", ui);
        // The messages start hidden, so finding one active later means the click showed it.
        phone->MsgForMode2->setActive(false);
        phone->ChangePostion = engine::GameObject::create("ChangePostion", ui);
        phone->ChangePostion->setActive(false);
        steps(1);
    }

    game::PhoneController* phone = nullptr;
    engine::GameObject* point = nullptr;
};
}  // namespace

// The ray leaves half a metre up and reaches 3 m ahead; zones never block it.
TEST_F(PhoneTest, OnlyASolidWithinThreeMetresAheadBlocksTheSummoningPoint) {
    struct Case {
        const char* what;
        std::optional<float> front;  // distance of the obstacle's near face, none: no obstacle
        bool trigger;
        bool clear;
    };
    const Case cases[] = {
        {"nothing ahead", std::nullopt, false, true},
        {"a wall at 2.9 m", 2.9f, false, false},
        {"a wall at 3.1 m", 3.1f, false, true},
        {"a zone at 1 m", 1.0f, true, true},
    };
    for (const Case& k : cases) {
        engine::GameObject* wall = nullptr;
        if (k.front) {
            // The block is 1 m thick and placed by its centre, so half a metre is added to put the
            // near face at the wanted distance: 2.9 gives a centre at 3.4. It spans y -1 to 2,
            // well across the ray at 0.5.
            wall = block("Wall", {0, 0.5f, *k.front + 0.5f}, {4, 3, 1});
            wall->getComponent<engine::BoxCollider>()->setIsTrigger(k.trigger);
        }
        steps(1);
        EXPECT_EQ(phone->CanSpawnHere(), k.clear) << k.what;
        if (wall) engine::destroy(wall);
        // The frame completes the removal; otherwise this wall could still block the next case.
        steps(1);
    }
}

TEST_F(PhoneTest, ABlockedSpotShowsTheMoveMessageForThreeSeconds) {
    // The near face is at 1.5 - 0.5 = 1 m, well inside the 3 m reach.
    block("Wall", {0, 0.5f, 1.5f}, {4, 3, 1});
    // Mode 2 keeps the mode refusal out of the way, so the blocked spot decides the message.
    engine::Prefs::setInt("Mode", 2);
    steps(1);
    phone->CarClicked(3);
    // The choice is kept even though the spot is blocked.
    EXPECT_EQ(phone->chosenIndex(), 3);
    EXPECT_TRUE(phone->ChangePostion->activeSelf());
    seconds(2.9f);
    EXPECT_TRUE(phone->ChangePostion->activeSelf());
    seconds(0.2f);
    EXPECT_FALSE(phone->ChangePostion->activeSelf());
}

TEST_F(PhoneTest, TheModeDecidesWhatMayBeSummoned) {
    struct Case {
        int mode, index;
        bool allowed;
    };
    // Mode 1 allows index 0 alone, mode 2 is tried at both ends of the range, 0 and 8, and modes
    // 0, 3 and 4 allow nothing here.
    const Case cases[] = {{1, 0, true}, {1, 1, false}, {1, 8, false}, {2, 0, true}, {2, 8, true},
                          {0, 0, false}, {3, 0, false}, {4, 5, false}};
    for (const Case& k : cases) {
        EXPECT_EQ(game::PhoneController::allowedInMode(k.mode, k.index), k.allowed) << k.mode << "/" << k.index;
    }
    engine::Prefs::setInt("Mode", 1);
    // Index 2 is refused in mode 1, which shows the other message; it is gone after 2.1 s, sooner
    // than the one for a blocked spot.
    phone->CarClicked(2);
    EXPECT_TRUE(phone->MsgForMode2->activeSelf());
    seconds(2.1f);
    EXPECT_FALSE(phone->MsgForMode2->activeSelf());
}

TEST_F(PhoneTest, EverySummonableIndexHasItsEvent) {
    // The position in the array is the index. 6, 7 and 8 share one event on purpose of the check,
    // and 9 and -1, just outside the range, have none.
    const char* expected[] = {"Truck_02",           "Mobile_Car_1",       "Mobile_Car_2",
                              "Mobile_Car_3",       "Mobile_Car_4",       "Mobile_QuaidBike_5",
                              "Mobile_QuaidBike_6", "Mobile_QuaidBike_6", "Mobile_QuaidBike_6"};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(game::PhoneController::summonEvent(i), expected[i]);
    EXPECT_EQ(game::PhoneController::summonEvent(9), "");
    EXPECT_EQ(game::PhoneController::summonEvent(-1), "");
}

/*
 * Drives the level flow controller through a simulated runtime: countdown, failure, completion,
 * reward payment and putting the character back on foot beside a truck. The base fixture wires
 * labels and panels by hand; tests then call the controller directly and let frames or seconds
 * pass to see delayed effects. Balances and the unlocked level are read back through the shared
 * OV_SaveData instance. A derived fixture adds a character and a truck with three exit points.
 */
#include <gtest/gtest.h>

#include "engine/core/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/vehicles/VehicleController.h"
#include "game/GameTypes.h"
#include "game/character/CharactorController.h"
#include "game/flow/OV_GameController.h"
#include "game/flow/OV_SaveData.h"
#include "game/vehicles/TruckStatsVehicle.h"
#include "support/TestRuntime.h"

namespace {

using engine::GameObject;
using game::OV_GameController;
using game::OV_SaveData;

class GameControllerTest : public ::testing::Test {
protected:
    // Wiring and preferences come before the first frame, so the controller finds them in place
    // when that frame runs.
    void SetUp() override {
        engine::registerEngineTypes();
        game::registerGameTypes();
        GameObject* root = GameObject::create("GameController");
        gc = root->addComponent<OV_GameController>();
        timerText = GameObject::create("Timer_txt", root)->addComponent<engine::Text>();
        gc->Game_Elements.Timer_txt = timerText;
        gc->Game_Elements.levelFailedText = hidden("levelFailedText", root);
        gc->Game_Elements.LevelFailed = hidden("LevelFailed", root);
        gc->Game_Elements.levelCompleteText = hidden("levelCompleteText", root);
        gc->Game_Elements.LevelComplete = hidden("LevelComplete", root);
        reward = GameObject::create("levelCompleteReward", root)->addComponent<engine::Text>();
        gc->Game_Elements.levelCompleteReward = reward;
        // The intro and the rate-us prompt are not what these tests look at.
        engine::Prefs::setInt("CutSceneStart", 1);
        engine::Prefs::setInt("RateUs", 1);
        run.frames(1);
    }

    static GameObject* hidden(const char* name, GameObject* parent) {
        GameObject* o = GameObject::create(name, parent);
        o->setActive(false);
        return o;
    }

    testsupport::TestRuntime run;
    OV_GameController* gc = nullptr;
    engine::Text* timerText = nullptr;
    engine::Text* reward = nullptr;
};

// The first tick does not wait a second: 600 becomes 599 within one frame and shows 09:59. Calling
// GameTimer directly performs one more tick, taking 16 to 15, where the text is already red.
TEST_F(GameControllerTest, CountdownShowsItsFirstTickAtOnceAndTurnsRedAtFifteen) {
    gc->LevelTime = 600.0f;
    gc->MissionTimmer();
    run.frames(1);
    EXPECT_EQ(timerText->text, "09:59");
    run.seconds(1.0);
    EXPECT_EQ(timerText->text, "09:58");

    gc->LevelTime = 16.0f;
    gc->GameTimer();
    EXPECT_EQ(timerText->text, "00:15");
    EXPECT_EQ(timerText->color, (engine::Color{1, 0, 0, 1}));
}

// Two separate stops are checked. After the first tick leaves 99, time scale 0 holds it for five
// seconds; with the scale restored, TimerPaused alone has to hold it for three more.
TEST_F(GameControllerTest, CountdownStandsStillWhilePausedOrTimerPaused) {
    gc->LevelTime = 100.0f;
    gc->MissionTimmer();
    run.frames(1);
    engine::Time::setTimeScale(0.0f);
    run.seconds(5.0);
    EXPECT_FLOAT_EQ(gc->LevelTime, 99.0f);
    engine::Time::setTimeScale(1.0f);
    gc->TimerPaused = true;
    run.seconds(3.0);
    EXPECT_FLOAT_EQ(gc->LevelTime, 99.0f);
}

// A tick takes a whole second, so 1.0 lands on zero while 0.5 would reach -0.5 and must also end
// at 0. The repeating call is then cancelled and the colour is white.
TEST_F(GameControllerTest, CountdownReachingZeroFailsOnceAndShowsThePanelAfterThreeSeconds) {
    // A whole second left, and a fraction that would otherwise step past zero.
    for (float left : {1.0f, 0.5f}) {
        gc->Game_Elements.levelFailedText->setActive(false);
        gc->Game_Elements.LevelFailed->setActive(false);
        gc->LevelTime = left;
        gc->MissionTimmer();
        run.frames(1);
        EXPECT_EQ(timerText->text, "00:00") << left;
        EXPECT_TRUE(gc->Game_Elements.levelFailedText->activeSelf()) << left;
        EXPECT_FALSE(gc->isInvoking("GameTimer")) << left;
        EXPECT_EQ(timerText->color, (engine::Color{1, 1, 1, 1})) << left;
        // The two waits bracket the delay: the panel is still hidden at 2.9 seconds and visible by
        // 3.1, when the text has gone.
        run.seconds(2.9);
        EXPECT_FALSE(gc->Game_Elements.LevelFailed->activeSelf()) << left;
        run.seconds(0.2);
        EXPECT_TRUE(gc->Game_Elements.LevelFailed->activeSelf()) << left;
        EXPECT_FALSE(gc->Game_Elements.levelFailedText->activeSelf()) << left;
        EXPECT_FLOAT_EQ(gc->LevelTime, 0.0f) << left;
    }
}

// CurrentLevel counts from zero, the stored level from one, so the highest unlocked level is being
// played when stored equals current + 1. 3/2 moves on to 4; 3/0 replays an older level and keeps
// 3; 7/6 matches too, but six playable levels leave nothing further to unlock.
TEST_F(GameControllerTest, CompletingTheHighestUnlockedLevelUnlocksTheNext) {
    const struct {
        int stored, current, playable, after;
    } cases[] = {{3, 2, 6, 4}, {3, 0, 6, 3}, {7, 6, 6, 7}};
    for (const auto& c : cases) {
        OV_SaveData& save = OV_SaveData::Instance();
        save.setLevel(c.stored);
        save.CurrentLevel = c.current;
        gc->playableLevels = c.playable;
        gc->levelCompleted();
        EXPECT_EQ(save.Level(), c.after) << c.stored << "/" << c.current;
    }
}

TEST_F(GameControllerTest, CompletionPaysGemsAndXpAndShowsThePanelAfterThreeSeconds) {
    OV_SaveData::Instance().CurrentLevel = 0;
    gc->levels.resize(1);
    gc->levelCompleted();
    EXPECT_EQ(OV_SaveData::Instance().Gems(), 100);
    EXPECT_EQ(engine::Prefs::getInt("XP"), 1);
    EXPECT_TRUE(gc->Game_Elements.levelCompleteText->activeSelf());
    run.seconds(3.1);
    EXPECT_FALSE(gc->Game_Elements.levelCompleteText->activeSelf());
    EXPECT_TRUE(gc->Game_Elements.LevelComplete->activeSelf());
}

// Completion pays 500 and doubling adds just the missing 500. The controller keeps the doubled
// amount, so completing again pays 1000 at once and the balance goes from 1000 to 2000.
TEST_F(GameControllerTest, DoubleRewardPaysTheSecondHalfAndStaysDoubledForThisScene) {
    OV_SaveData& save = OV_SaveData::Instance();
    save.CurrentLevel = 0;
    gc->levels.resize(1);
    gc->levels[0].isRewardBase = true;
    gc->levels[0].coinReward = 500;
    gc->levelCompleted();
    EXPECT_EQ(save.Coins(), 500);
    gc->doubleTheReward();
    EXPECT_EQ(save.Coins(), 1000);
    EXPECT_EQ(reward->text, "1000");
    gc->levelCompleted();
    EXPECT_EQ(save.Coins(), 2000);
}

// Zero is the boundary, and -5 shows that a negative reward is not deducted: the gem balance stays
// at 0.
TEST_F(GameControllerTest, RewardRowsOfANonPositiveRewardAreHiddenAndPayNothing) {
    GameObject* coins = GameObject::create("coins", gc->gameObject());
    GameObject* gems = GameObject::create("gems", gc->gameObject());
    gc->Game_Elements.gameCompleteRewardCoinsObj = coins;
    gc->Game_Elements.gameCompleteRewardGemsObj = gems;
    OV_SaveData::Instance().CurrentLevel = 0;
    gc->levels.resize(1);
    gc->levels[0].isRewardBase = true;
    gc->levels[0].coinReward = 0;
    gc->levels[0].gemReward = -5;
    gc->checkLevelReward();
    EXPECT_FALSE(coins->activeSelf());
    EXPECT_FALSE(gems->activeSelf());
    EXPECT_EQ(OV_SaveData::Instance().Coins(), 0);
    EXPECT_EQ(OV_SaveData::Instance().Gems(), 0);
}

// The character leaves a truck at the first exit point with a clear line from the
// truck; buildings on the line block it.
class GameControllerExitPointTest : public GameControllerTest {
protected:
    // Gravity is off for both bodies, so running frames does not let either fall away from the
    // coordinates that the tests compare exactly.
    void SetUp() override {
        GameControllerTest::SetUp();
        GameObject* character = GameObject::create("Character");
        character->setTag("Player");
        character->setActive(false);
        character->addComponent<engine::Rigidbody>()->setUseGravity(false);
        characterComponent = character->addComponent<game::CharactorController>();
        gc->TPSCharacter = character;

        GameObject* truck = GameObject::create("Truck");
        truck->setLayer(engine::Layers::nameToLayer("PlayerVehicle"));
        truck->transform().setPosition({0, 1, 0});
        auto* vehicle = truck->addComponent<engine::VehicleController>();
        vehicle->body()->setUseGravity(false);
        stats = truck->addComponent<game::TruckStatsVehicle>();
        stats->Player = vehicle;
        // Array order is the order of preference, with index 0 filling getOutPos. The points lie
        // on different sides of the truck, so one building can block a single line.
        const glm::vec3 exits[] = {{-4, 1, 0}, {4, 1, 0}, {0, 1, -6}};
        engine::ObjRef* slots[] = {&stats->getOutPos, &stats->getOutPos1, &stats->getOutPos2};
        for (int i = 0; i < 3; ++i) {
            GameObject* p = GameObject::create("Out" + std::to_string(i), truck);
            p->transform().setPosition(exits[i]);
            slots[i]->reset(p);
        }
        // One active frame lets the character's components run before the tests; hiding it again
        // gives ActiveChar something to show.
        character->setActive(true);
        run.frames(1);
        character->setActive(false);
        characterComponent->VehicleOutPose = stats;
    }

    void building(glm::vec3 at) {
        GameObject* b = GameObject::create("Building");
        b->setLayer(engine::Layers::nameToLayer("BigBuildings"));
        b->transform().setPosition(at);
        b->addComponent<engine::BoxCollider>();
    }

    glm::vec3 placed() {
        gc->ActiveChar();
        return gc->TPSCharacter->transform().position();
    }

    game::CharactorController* characterComponent = nullptr;
    game::TruckStatsVehicle* stats = nullptr;
};

// With nothing in the way, x = -4 is chosen. A building at x = -2.5 then stands between that point
// and the truck at x = 0, so the next point, x = 4, is taken.
TEST_F(GameControllerExitPointTest, FirstClearExitPointWins) {
    EXPECT_EQ(placed(), glm::vec3(-4, 1, 0));
    EXPECT_TRUE(gc->TPSCharacter->activeSelf());
    building({-2.5f, 1, 0});
    run.frames(1);
    EXPECT_EQ(placed(), glm::vec3(4, 1, 0));
}

// Each building cuts one of the three lines. The character still has to get out, so the first
// point is used despite its obstruction.
TEST_F(GameControllerExitPointTest, AllBlockedTakesTheFirst) {
    building({-2.5f, 1, 0});
    building({2.5f, 1, 0});
    building({0, 1, -3.5f});
    run.frames(1);
    EXPECT_EQ(placed(), glm::vec3(-4, 1, 0));
}

// The exit points are reached through VehicleOutPose, so without it there is nowhere to place the
// character.
TEST_F(GameControllerExitPointTest, WithoutTheVehicleItStoodAtTheCharacterStaysHidden) {
    characterComponent->VehicleOutPose.reset();
    gc->ActiveChar();
    EXPECT_FALSE(gc->TPSCharacter->activeSelf());
}

}  // namespace

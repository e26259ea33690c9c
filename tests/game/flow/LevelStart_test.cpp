/*
 * Builds a small gameplay scene in code and checks what the start of a level does to the vehicles,
 * the character, the two levels and the interface. SetUp wires the controller on an inactive
 * object; a test may then move things about, and startLevel stores the player's progress before it
 * activates that object. Two frames later the tests read the outcome through the controller's own
 * lists. The parameterised cases vary the chosen vehicle and the purchases, while the other tests
 * cover a blocked spawn point, a character close by, and a level with and without a countdown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/vehicles/VehicleController.h"
#include "game/GameTypes.h"
#include "game/flow/LevelStart.h"
#include "game/flow/OV_GameController.h"
#include "game/flow/OV_SaveData.h"
#include "game/vehicles/TruckStatsVehicle.h"
#include "support/TestRuntime.h"

namespace {

using engine::GameObject;
using game::OV_GameController;

// A town with four player vehicles in a row on the ground (selection ids 0, 1, 4 and 15)
// and two levels, each with its content and a spawn point on the ground; the gameplay
// scene's LevelStart sits after the controller on its object.
class LevelStartTest : public ::testing::Test {
protected:
    static constexpr float kRide = 1.2f;  // how high a vehicle's origin stands over the ground

    void SetUp() override {
        engine::registerEngineTypes();
        game::registerGameTypes();
        engine::Prefs::setInt("CutSceneStart", 1);
        engine::Prefs::setInt("RateUs", 1);
        GameObject* ground = GameObject::create("Ground");
        // The box is 1 high and centred at -0.5, so its top face lies at y = 0. A vehicle placed
        // at y = kRide therefore has its origin 1.2 over the ground.
        ground->transform().setPosition({0, -0.5f, 0});
        ground->addComponent<engine::BoxCollider>()->setSize({400, 1, 400});

        root = GameObject::create("GameController");
        // Inactive until startLevel, so the fields assigned below are in place before the
        // components on it begin their work.
        root->setActive(false);
        gc = root->addComponent<OV_GameController>();
        level = root->addComponent<game::LevelStart>();
        character = GameObject::create("Character");
        // Without gravity the character does not fall during the frames that run, which would
        // spoil the position checks.
        character->addComponent<engine::Rigidbody>()->setUseGravity(false);
        gc->TPSCharacter = character;
        // Parked at x = 0, 10, 20 and 30. The tests name a vehicle by its index in this list,
        // called its entry, and not by its selection id.
        for (int i = 0; i < 4; ++i) gc->players.emplace_back(vehicle("Vehicle " + std::to_string(i), 10.0f * i));
        // Runs parallel to players: entry 2 has id 4 and entry 3 has id 15. The order of both
        // lists has to match.
        gc->playerIDs = {0, 1, 4, 15};
        for (int i = 0; i < 2; ++i) {
            game::Level_Data l;
            GameObject* content = GameObject::create("Level " + std::to_string(i + 1));
            GameObject* spawn = GameObject::create("Spawn", content);
            // Level 0 spawns at x = -50 and level 1 at x = -70. The point itself is at y = 0, so a
            // vehicle that simply took over its position would end up 1.2 too low.
            spawn->transform().setPosition({-50.0f - 20.0f * i, 0, 30});
            spawn->transform().setEulerAngles({0, 90, 0});
            l.LevelObject = content;
            l.SpawnPoint = spawn;
            // Only the first level has an objective and only the second is timed, so each level
            // shows one feature working and the other one absent.
            l.Objectives = i == 0 ? "FIRST" : "";
            l.isTimeBased = i == 1;
            l.Minutes = 8;
            l.Seconds = 30;
            gc->levels.push_back(l);
        }
        GameObject* panel = GameObject::create("objectivePanel", root);
        // Hidden from the beginning, so a panel found showing after the start was shown by the
        // start.
        panel->setActive(false);
        gc->Game_Elements.objectivePanel = panel;
        gc->Game_Elements.objectiveText = GameObject::create("objectiveText", panel)->addComponent<engine::Text>();
        gc->Game_Elements.Timer = GameObject::create("Timer", root);
        // Switched on here so that finding it off in the untimed level proves that the start
        // turned it off.
        gc->isTimerEnabled = true;
    }

    // Parks a vehicle at x in the row. Its door is a child object, so it follows wherever the
    // vehicle is moved and can serve as the expected place of the character.
    GameObject* vehicle(const std::string& name, float x) {
        GameObject* o = GameObject::create(name);
        o->setLayer(engine::Layers::nameToLayer("PlayerVehicle"));
        o->transform().setPosition({x, kRide, 0});
        auto* car = o->addComponent<engine::VehicleController>();
        car->usePlayerInput = false;
        // Keeps the origin at exactly kRide while frames run, with no settling on the ground.
        car->body()->setUseGravity(false);
        auto* stats = o->addComponent<game::TruckStatsVehicle>();
        stats->Player = car;
        GameObject* door = GameObject::create("GetOutPos", o);
        // Lowering the door by kRide brings it to ground level: 1.2 - 1.2 = 0.
        door->transform().setLocalPosition({-2, -kRide, 0});
        stats->getOutPos = door;
        return o;
    }

    // Starts the scene as a player arriving from the menus with this much stored.
    void startLevel(int32_t current, int32_t chosen, const std::vector<int32_t>& bought) {
        // Progress, choice and purchases have to be written before the object is activated,
        // because the start works from them.
        game::OV_SaveData::Instance().CurrentLevel = current;
        game::OV_SaveData::Instance().setFinalPlayer(chosen);
        // Purchases are keyed by selection id: a bought 4 writes "UnlockedPlayer4" and so unlocks
        // entry 2.
        for (int32_t id : bought) engine::Prefs::setString("UnlockedPlayer" + std::to_string(id), "Purchased");
        root->setActive(true);
        run.frames(2);
    }

    // A removed vehicle leaves a null reference at its index, so the entries after it do not
    // shift.
    bool inTown(int i) const { return gc->players[static_cast<size_t>(i)].get() != nullptr; }
    // Needs an entry whose vehicle still exists, as the reference is followed without a check.
    glm::vec3 at(int i) const { return gc->players[static_cast<size_t>(i)]->transform().position(); }

    // Declared first so that the runtime is there before SetUp creates objects in it. The pointers
    // below only refer to those objects and do not own them.
    testsupport::TestRuntime run;
    GameObject* root = nullptr;
    GameObject* character = nullptr;
    OV_GameController* gc = nullptr;
    game::LevelStart* level = nullptr;
};

// The two number fields count differently: chosen is an entry in players, while bought holds
// selection ids. Choosing 2 with {4} bought means the third vehicle, which is owned.
struct ChoiceCase {
    const char* what;
    int32_t chosen;
    std::vector<int32_t> bought;
    int starts;                // the entry at the spawn point
    std::vector<bool> inTown;  // per entry, after the start
};

class ChosenVehicleTest : public LevelStartTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ChosenVehicleTest, StartsAtTheSpawnPointWithOnlyOwnedVehiclesInTown) {
    const ChoiceCase& c = GetParam();
    startLevel(0, c.chosen, c.bought);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(inTown(i), c.inTown[static_cast<size_t>(i)]) << "entry " << i;
    // At the spawn point, standing over the ground as it stood before, not sunk into it.
    const glm::vec3 p = at(c.starts);
    EXPECT_NEAR(p.x, -50.0f, 1e-3f);
    EXPECT_NEAR(p.z, 30.0f, 1e-3f);
    EXPECT_NEAR(p.y, kRide, 1e-3f);
    // The character, far from it, starts at its door.
    const GameObject* door =
        gc->players[static_cast<size_t>(c.starts)]->getComponent<game::TruckStatsVehicle>()->getOutPos.get();
    // Compared with the door's world position after the move, so the check holds whichever way the
    // vehicle is turned.
    EXPECT_NEAR(glm::distance(character->transform().position(), door->transform().position()), 0.0f, 1e-3f);
    // The owned ones that were not chosen stay where they were parked.
    for (int i = 0; i < 4; ++i) {
        // Removed entries are skipped because at() would follow a null reference.
        if (i == c.starts || !inTown(i)) continue;
        EXPECT_NEAR(at(i).x, 10.0f * i, 1e-3f) << "entry " << i;
    }
}

// Entry 0 stays in town in each case, though no case buys id 0. It is also the fallback: choice 2
// without id 4 bought, and choice 9 in a list of four, both start with entry 0.
INSTANTIATE_TEST_SUITE_P(
    Choices, ChosenVehicleTest,
    ::testing::Values(ChoiceCase{"NewPlayer", 0, {}, 0, {true, false, false, false}},
                      ChoiceCase{"BoughtCarChosen", 2, {4}, 2, {true, false, true, false}},
                      ChoiceCase{"TwoBoughtTruckChosen", 0, {1, 15}, 0, {true, true, false, true}},
                      ChoiceCase{"ChoiceOfAVehicleSinceLocked", 2, {}, 0, {true, false, false, false}},
                      ChoiceCase{"ChoicePastTheList", 9, {1}, 0, {true, true, false, false}}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.what); });

TEST_F(LevelStartTest, AVehicleParkedOnTheSpawnPointTakesThePlaceTheChosenOneLeft) {
    // Entry 0 now blocks the spawn point while the chosen entry 2 is parked at x = 20, so the two
    // are expected to change places rather than overlap.
    gc->players[0]->transform().setPosition({-50.0f, kRide, 30.0f});
    startLevel(0, 2, {4});
    EXPECT_NEAR(at(2).x, -50.0f, 1e-3f);
    EXPECT_NEAR(at(2).z, 30.0f, 1e-3f);
    EXPECT_NEAR(at(0).x, 20.0f, 1e-3f) << "the mission truck stands where the chosen car was parked";
    EXPECT_NEAR(at(0).z, 0.0f, 1e-3f);
    EXPECT_NEAR(at(0).y, kRide, 1e-3f);
}

TEST_F(LevelStartTest, ACharacterAShortWalkFromTheSpawnPointStaysWhereItIs) {
    // 6 units off along both x and z, about 8.5 from the spawn point, which is near enough for the
    // character to be left alone.
    character->transform().setPosition({-44.0f, 0.0f, 36.0f});
    startLevel(0, 0, {});
    EXPECT_NEAR(at(0).x, -50.0f, 1e-3f);
    EXPECT_EQ(character->transform().position(), glm::vec3(-44.0f, 0.0f, 36.0f));
}

TEST_F(LevelStartTest, OnlyTheLevelBeingPlayedKeepsItsContentAndItsCountdownAndObjective) {
    GameObject* first = gc->levels[0].LevelObject.get();
    startLevel(0, 0, {});
    EXPECT_TRUE(gc->levels[0].LevelObject);
    EXPECT_FALSE(gc->levels[1].LevelObject) << "the other level's content is destroyed";
    EXPECT_TRUE(first->activeSelf());
    // The first level runs no countdown; its objective shows.
    EXPECT_FALSE(gc->isTimerEnabled);
    EXPECT_FALSE(gc->Game_Elements.Timer->activeSelf());
    EXPECT_TRUE(gc->Game_Elements.objectivePanel->activeSelf());
    EXPECT_EQ(gc->Game_Elements.objectiveText->text, "FIRST");
}

TEST_F(LevelStartTest, ATimedLevelWithoutAnObjectiveKeepsItsCountdownAndShowsNoPanel) {
    startLevel(1, 0, {});
    EXPECT_TRUE(gc->isTimerEnabled);
    EXPECT_TRUE(gc->Game_Elements.Timer->activeSelf());
    // The level's own length, set before the countdown's first tick (at once) shows it.
    EXPECT_EQ(gc->shownMinutes(), 8);
    // One less than the 30 set for the level, since the first tick has already taken its second.
    EXPECT_EQ(gc->shownSeconds(), 29);
    EXPECT_FALSE(gc->Game_Elements.objectivePanel->activeSelf());
    // The second level's own spawn point: -50 - 20 * 1 = -70.
    EXPECT_NEAR(at(0).x, -70.0f, 1e-3f);
}

}  // namespace

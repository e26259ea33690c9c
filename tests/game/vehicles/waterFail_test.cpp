/*
 * Tests what the water trigger does with whatever falls in. A vehicle goes to the nearest of the
 * controller's respawn points, while the walking character and the board go to the water's own
 * spawn point. A splash by the player also opens the defeat panel, guarded by Onetime until its
 * timer closes it; a parked vehicle is moved without any of that.
 */
#include "RidesFixture.h"
#include "game/vehicles/waterFail.h"

using namespace ridestest;

namespace {
class WaterTest : public RidesTest {
protected:
    void SetUp() override {
        game::OV_GameController& c = controller();
        // The farthest point comes first in the list, so taking the first entry instead of the
        // nearest would fail the vehicle tests.
        for (glm::vec3 p : {glm::vec3(100, 1, 0), glm::vec3(-30, 1, 0), glm::vec3(30, 1, 0)}) {
            engine::GameObject* o = engine::GameObject::create("Respawn");
            o->transform().setPosition(p);
            c.RespawnPositions.emplace_back(o);
        }
        engine::GameObject* lake = engine::GameObject::create("Lake");
        lake->addComponent<engine::BoxCollider>()->setIsTrigger(true);
        water = lake->addComponent<game::waterFail>();
        water->Defeat_panel = engine::GameObject::create("Defeat_panel");
        water->Defeat_panel->setActive(false);
        water->spawnPoint = engine::GameObject::create("SpawnPoint");
        water->spawnPoint->transform().setPosition({5, 1, 5});
        steps(1);
    }
    game::waterFail* water = nullptr;
};
}  // namespace

TEST(WaterRespawn, TheNearestPointWinsAndTheFirstOfEquallyNearOnes) {
    // This test has no fixture, so it starts its own runtime before it creates objects.
    testsupport::TestRuntime run;
    auto at = [](glm::vec3 p) {
        engine::GameObject* o = engine::GameObject::create("P");
        o->transform().setPosition(p);
        return engine::ObjRef(o);
    };
    const std::vector<engine::ObjRef> points{at({10, 0, 0}), at({-10, 0, 0}), at({0, 0, 3})};
    EXPECT_EQ(game::waterFail::nearest(points, {0, 0, 0}), points[2].get());
    // The first two points are equally far, about 100.5, and the third is 103 away, so the tie
    // goes to the earlier one.
    EXPECT_EQ(game::waterFail::nearest(points, {0, 0, -100}), points[0].get());
    // Without points the result is null, so a caller has to check before it moves anything.
    EXPECT_EQ(game::waterFail::nearest({}, {0, 0, 0}), nullptr);
}

// Outside a mission: the defeat panel, the nearest respawn point, frozen for 1 s, and
// the panel closes 3 s later (the interstitial is skipped without an ad manager).
TEST_F(WaterTest, AVehicleOutsideAMissionComesBackFrozenAtTheNearestPoint) {
    // From x 20 the point at 30 is 10 away, the one at -30 is 50 and the one at 100 is 80.
    game::TruckStatsVehicle* truck = vehicle("Truck", {20, 1, 0}, 0);
    steps(1);
    water->onTriggerEnter(*truck->gameObject()->getComponent<engine::BoxCollider>());
    EXPECT_TRUE(water->Defeat_panel->activeSelf());
    EXPECT_FLOAT_EQ(truck->transform().position().x, 30.0f);
    EXPECT_TRUE(truck->Player->body()->isKinematic());
    EXPECT_TRUE(water->Onetime);

    seconds(1.1f);
    EXPECT_FALSE(truck->Player->body()->isKinematic());
    // A second splash 1.1 s after the first. The panel closes 3 s after the first one, so it is
    // gone at 3.1 s; a restarted timer would keep it open until 4.1 s.
    water->onTriggerEnter(*truck->gameObject()->getComponent<engine::BoxCollider>());
    seconds(2.0f);
    EXPECT_FALSE(water->Defeat_panel->activeSelf()) << "one defeat timer, from the first splash";
    EXPECT_FALSE(water->Onetime);
}

TEST_F(WaterTest, TheWalkingCharacterAndARiddenBoardGoToTheSpawnPoint) {
    engine::GameObject* character = block("Character", {0, 1, 0}, {1, 2, 1});
    character->setTag("Player");
    // The controller's links tell the water which objects are the player's character and board.
    gc->TPSCharacter = character;
    engine::GameObject* board = block("Board", {2, 1, 0}, {1, 0.2f, 2});
    board->setTag("HoverdBoard");
    gc->CurrentActiveHoverdBoard = board;
    steps(1);

    water->onTriggerEnter(*character->getComponent<engine::BoxCollider>());
    EXPECT_TRUE(water->Defeat_panel->activeSelf());
    EXPECT_EQ(character->transform().position(), glm::vec3(5, 1, 5));
    // The panel is already open from the first splash, yet the board is still moved.
    water->onTriggerEnter(*board->getComponent<engine::BoxCollider>());
    EXPECT_EQ(board->transform().position(), glm::vec3(5, 1, 5));
    seconds(3.1f);
    EXPECT_FALSE(water->Defeat_panel->activeSelf());
}

TEST_F(WaterTest, AParkedVehiclePushedInComesBackWithoutCostingThePlayer) {
    game::TruckStatsVehicle* driven = vehicle("Truck", {0, 1, -50}, 0);
    game::TruckStatsVehicle* parked = vehicle("Parked", {-20, 1, 0}, 3, false);
    steps(1);
    water->onTriggerEnter(*parked->gameObject()->getComponent<engine::BoxCollider>());
    // From x -20 the nearest point is -30, so the parked vehicle gets the same rescue as a driven
    // one.
    EXPECT_FLOAT_EQ(parked->transform().position().x, -30.0f);
    EXPECT_FALSE(water->Defeat_panel->activeSelf());
    EXPECT_FALSE(water->Onetime);
    // The driven truck neither moves nor freezes, so the response stays with the vehicle that
    // touched the water.
    EXPECT_FLOAT_EQ(driven->transform().position().z, -50.0f);
    EXPECT_FALSE(driven->Player->body()->isKinematic());
}

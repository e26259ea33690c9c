/*
 * Checks how a ridden hoverboard treats a traffic car and the shop and parking zones. SetUp makes
 * the board the controller's active one with a rider on it, and the tests hand collisions and
 * triggers directly to the stats component. The results are read from the car's body, the saved
 * coins and the controller's InHoverdBoard flag, which also decides whether a zone reacts at all.
 */
#include "RidesFixture.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collision.h"
#include "game/flow/OV_SaveData.h"
#include "game/vehicles/HoverBoardStats.h"

using namespace ridestest;

namespace {
class BoardTest : public RidesTest {
protected:
    void SetUp() override {
        game::OV_GameController& c = controller();
        board = block("Board", {0, 1, 0}, {0.8f, 0.2f, 1.6f});
        board->setTag("HoverdBoard");
        // Without gravity the board stays at y = 1 although no ground is built below it.
        board->addComponent<engine::Rigidbody>()->setUseGravity(false);
        stats = board->addComponent<game::HoverBoardStats>();
        c.CurrentActiveHoverdBoard = board;
        c.InHoverdBoard = true;
        steps(1);
    }
    // Builds a 4 m trigger cube centred on the board, using the tag as its name too. The tests
    // call the trigger by hand before any frame runs.
    engine::GameObject* zone(const char* tag) {
        engine::GameObject* z = block(tag, {0, 1, 0}, {4, 4, 4});
        z->setTag(tag);
        z->getComponent<engine::BoxCollider>()->setIsTrigger(true);
        return z;
    }
    engine::GameObject* board = nullptr;
    game::HoverBoardStats* stats = nullptr;
};
}  // namespace

// The board cannot be wrecked, yet it shoves traffic cars aside like a truck does.
TEST_F(BoardTest, ATrafficCarIsPushedAndTheBoardTakesNoDamage) {
    engine::GameObject* car = block("TrafficCar", {0, 1, 2}, {2, 1.5f, 4});
    car->setLayer(engine::Layers::nameToLayer("TrafficVehicle"));
    auto* carBody = car->addComponent<engine::Rigidbody>();
    carBody->setUseGravity(false);
    steps(1);
    engine::Collision hit;
    hit.gameObject = car;
    hit.rigidbody = carBody;
    hit.relativeVelocity = {0, 0, -8};
    // The car lies towards +z and the contact normal points back along -z to the board, so a push
    // away from the board shows up as positive z velocity.
    hit.contacts.push_back(engine::ContactPoint{{0, 1, 1}, {0, 0, -1}});
    stats->onCollisionEnter(hit);
    // The push reaches the car's velocity in the physics step, so one frame has to pass before it
    // is read.
    steps(1);
    EXPECT_GT(carBody->velocity().z, 0.1f) << "pushed away from the board";
    EXPECT_GT(carBody->velocity().y, 0.1f) << "and a little up";
    EXPECT_EQ(stats->TruckHealth, 100);
    EXPECT_TRUE(stats->canReceiveDamage());
}

// At the pawn shop and the parking the rider steps off; parking the board pays nothing.
TEST_F(BoardTest, TheRiderStepsOffAtTheShopAndTheParkingWithoutAReward) {
    for (const char* tag : {"VehicleParking", "PawanShop"}) {
        // The previous zone has taken the rider off, so each pass has to seat him again.
        gc->InHoverdBoard = true;
        gc->CurrentActiveHoverdBoard = board;
        const int coins = game::OV_SaveData::Instance().Coins();
        engine::GameObject* z = zone(tag);
        stats->onTriggerEnter(*z->getComponent<engine::BoxCollider>());
        EXPECT_FALSE(gc->InHoverdBoard) << tag;
        EXPECT_EQ(game::OV_SaveData::Instance().Coins(), coins) << tag;
        // Removed before the next pass, otherwise two zones would surround the board at once.
        engine::destroy(z);
        steps(1);
    }
}

TEST_F(BoardTest, ARiderlessBoardLeavesTheZonesAlone) {
    gc->InHoverdBoard = false;
    engine::GameObject* shop = zone("PawanShop");
    // A zone that had been used up would be inactive afterwards, so its active state shows that
    // the riderless board did not spend it.
    stats->onTriggerEnter(*shop->getComponent<engine::BoxCollider>());
    EXPECT_TRUE(shop->activeSelf()) << "the shop's one-shot zone is kept for the truck";
}

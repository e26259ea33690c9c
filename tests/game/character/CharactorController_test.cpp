/*
 * Calls the character's trigger handlers directly with tagged zones and checks what boarding would
 * rely on: which enter button shows and which ride is held as being in reach. Entering a ride's
 * zone stores its component and shows one button; leaving clears both. A road vehicle is also
 * registered with VehicleSceneManager, and a pedestrian has its walkable areas changed instead.
 */
#include <gtest/gtest.h>

#include "engine/core/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/vehicles/VehicleController.h"
#include "engine/vehicles/VehicleSceneManager.h"
#include "engine/world/nav/NavMesh.h"
#include "engine/world/nav/NavMeshAgent.h"
#include "game/GameTypes.h"
#include "game/character/CharactorController.h"
#include "game/vehicles/HelicopterStats.h"
#include "game/vehicles/HoverBoardStats.h"
#include "game/vehicles/TruckStatsVehicle.h"
#include "game/vehicles/bikeHandler.h"
#include "support/TestRuntime.h"

using engine::GameObject;

namespace {

// Builds a character with its five buttons hidden, so a button found visible was shown by a
// handler. No physics contact is needed, because the tests pass the colliders in themselves.
class CharacterFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::registerEngineTypes();
        game::registerGameTypes();
        GameObject* hud = GameObject::create("Hud");
        GameObject* player = GameObject::create("Character");
        player->setTag("Player");
        cc = player->addComponent<game::CharactorController>();
        cc->EnterBtn = button("EnterBtn", hud);
        cc->MoterCycleEnterBtn = button("MoterCycleEnterBtn", hud);
        cc->HelicopterEnterBtn = button("HelicopterEnterBtn", hud);
        cc->HoverdBoardEnterBtn = button("HoverdBoardEnterBtn", hud);
        cc->ChangePetBtn = button("ChangePetBtn", hud);
        run.frames(1);
    }

    // Creates the button inactive.
    static GameObject* button(const char* name, GameObject* parent) {
        GameObject* b = GameObject::create(name, parent);
        b->setActive(false);
        return b;
    }
    // A trigger zone as a child of its vehicle (or standing alone), tagged as scenes tag it.
    static engine::BoxCollider* zone(const char* tag, GameObject* parent = nullptr) {
        GameObject* z = GameObject::create(std::string(tag) + "Zone", parent);
        z->setTag(tag);
        auto* box = z->addComponent<engine::BoxCollider>();
        box->setIsTrigger(true);
        return box;
    }
    // The order is truck, motorcycle, helicopter, hoverboard, pet; the expected lists in the tests
    // depend on it.
    std::vector<bool> shown() const {
        return {cc->EnterBtn->activeSelf(), cc->MoterCycleEnterBtn->activeSelf(), cc->HelicopterEnterBtn->activeSelf(),
                cc->HoverdBoardEnterBtn->activeSelf(), cc->ChangePetBtn->activeSelf()};
    }

    testsupport::TestRuntime run;
    game::CharactorController* cc = nullptr;
};

TEST_F(CharacterFixture, AVehicleZoneMakesItTheActiveVehicleUntilTheCharacterLeaves) {
    GameObject* truck = GameObject::create("Truck");
    auto* vehicle = truck->addComponent<engine::VehicleController>();
    vehicle->usePlayerInput = false;
    auto* stats = truck->addComponent<game::TruckStatsVehicle>();
    // The zone belongs to the truck object, while the vehicle to activate is reached through the
    // Player field of its stats.
    stats->Player = vehicle;
    engine::BoxCollider* boarding = zone("PlayerVehicle", truck);
    auto& scene = engine::VehicleSceneManager::current();

    cc->onTriggerEnter(*boarding);
    EXPECT_EQ(cc->VehicleOutPose.get(), stats);
    EXPECT_EQ(scene.activePlayerVehicle(), vehicle);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false, false}));

    cc->onTriggerExit(*boarding);
    EXPECT_EQ(cc->VehicleOutPose.get(), nullptr);
    // Leaving must clear the scene manager too, or the truck would stay the active vehicle with
    // nobody near it.
    EXPECT_FALSE(scene.hasActivePlayerVehicle());
    EXPECT_FALSE(cc->EnterBtn->activeSelf());
}

TEST_F(CharacterFixture, EachRideShowsItsOwnButtonAndKeepsTheRideInReach) {
    GameObject* bike = GameObject::create("Bike");
    auto* handler = bike->addComponent<game::bikeHandler>();
    GameObject* heli = GameObject::create("Heli");
    auto* heliStats = heli->addComponent<game::HelicopterStats>();
    GameObject* board = GameObject::create("Board");
    auto* boardStats = board->addComponent<game::HoverBoardStats>();

    struct Case {
        engine::BoxCollider* zone;
        std::vector<bool> buttons;
    };
    // The first three zones are children of their rides, so the handler can find the ride from the
    // collider. The store zone stands alone and shows no button.
    const Case cases[] = {
        {zone("MotorCycle", bike), {false, true, false, false, false}},
        {zone("Helicopter", heli), {false, false, true, false, false}},
        {zone("HoverdBoard", board), {false, false, false, true, false}},
        {zone("Store"), {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        cc->onTriggerEnter(*c.zone);
        EXPECT_EQ(shown(), c.buttons) << c.zone->gameObject()->tag();
        // Leaving before the next case keeps a button from one zone from being counted for
        // another.
        cc->onTriggerExit(*c.zone);
        EXPECT_EQ(shown(), (std::vector<bool>(5, false))) << c.zone->gameObject()->tag();
    }

    // The three zones are now entered without leaving any, so the references must be held side by
    // side: entering the helicopter zone does not drop the bike.
    cc->onTriggerEnter(*cases[0].zone);
    EXPECT_EQ(cc->OutPosOfBike.get(), handler);
    // Entering also tells the handler which object is its bike.
    EXPECT_EQ(handler->ActiveBike.get(), bike);
    cc->onTriggerEnter(*cases[1].zone);
    EXPECT_EQ(cc->OutPosOfHeli.get(), heliStats);
    cc->onTriggerEnter(*cases[2].zone);
    EXPECT_EQ(cc->HoverboardOutPose.get(), boardStats);
    // Each exit clears its own reference; the three are checked together at the end.
    cc->onTriggerExit(*cases[0].zone);
    cc->onTriggerExit(*cases[1].zone);
    cc->onTriggerExit(*cases[2].zone);
    EXPECT_EQ(cc->OutPosOfBike.get(), nullptr);
    EXPECT_EQ(cc->OutPosOfHeli.get(), nullptr);
    EXPECT_EQ(cc->HoverboardOutPose.get(), nullptr);
}

TEST_F(CharacterFixture, AnyZoneHidesTheButtonsOfZonesStillAroundAndLeavingAnyHidesThePetButton) {
    GameObject* bike = GameObject::create("Bike");
    bike->addComponent<game::bikeHandler>();
    engine::BoxCollider* bikeZone = zone("MotorCycle", bike);
    // "Road" belongs to no ride, which shows that the hiding does not depend on another button
    // taking over.
    engine::BoxCollider* other = zone("Road");
    cc->onTriggerEnter(*bikeZone);
    cc->onTriggerEnter(*other);
    EXPECT_FALSE(cc->MoterCycleEnterBtn->activeSelf());
    // Only the button is hidden. The reference lasts until the bike's own zone is left.
    EXPECT_EQ(cc->OutPosOfBike->gameObject(), bike) << "the bike stays in reach";

    // Shown by hand, since no zone in these tests shows the pet button.
    cc->ChangePetBtn->setActive(true);
    cc->onTriggerExit(*other);
    EXPECT_FALSE(cc->ChangePetBtn->activeSelf());
}

TEST_F(CharacterFixture, APedestrianTouchingTheCharacterStandsStillAndWalksOnAfterwards) {
    GameObject* walker = GameObject::create("Walker");
    walker->setTag("Human");
    auto* agent = walker->addComponent<engine::NavMeshAgent>();
    auto* body = walker->addComponent<engine::BoxCollider>();
    body->setIsTrigger(true);
    const auto& mesh = engine::NavMesh::current();

    cc->onTriggerEnter(*body);
    // An area mask has one bit per area, so the index is shifted: index 1 would give the mask 2.
    // With only "Nothing" allowed, the agent has no walkable ground.
    EXPECT_EQ(agent->areaMask, 1 << mesh.areaFromName("Nothing"));
    cc->onTriggerExit(*body);
    // The mask is set to "Walkable" alone, so an agent with more areas before the contact would
    // not get them back.
    EXPECT_EQ(agent->areaMask, 1 << mesh.areaFromName("Walkable"));
}

}  // namespace

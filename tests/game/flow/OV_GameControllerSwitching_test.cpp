/*
 * Moves a player between walking and five kinds of vehicle, and checks that the whole set of views
 * changes hands together: canvas, camera, minimap, marker, route start and the traffic's camera. A
 * test first gives the character component the ride in reach, as a boarding zone would, then calls
 * an enter method and later an exit method on the controller. Road vehicles must also be
 * registered with VehicleSceneManager. Most checks follow the call directly, while timed messages
 * and the helicopter's return need simulated time.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/vehicles/HelicopterController.h"
#include "engine/vehicles/HoverController.h"
#include "engine/vehicles/MotorbikeController.h"
#include "engine/vehicles/VehicleController.h"
#include "engine/vehicles/VehicleSceneManager.h"
#include "engine/world/minimap/MinimapCamera.h"
#include "engine/world/minimap/MinimapRoute.h"
#include "engine/world/minimap/MinimapSystem.h"
#include "engine/world/minimap/NavigationMarker.h"
#include "engine/world/traffic/TrafficSpawner.h"
#include "game/GameTypes.h"
#include "game/character/CharactorController.h"
#include "game/flow/OV_GameController.h"
#include "game/vehicles/HelicopterStats.h"
#include "game/vehicles/HoverBoardStats.h"
#include "game/vehicles/TruckStatsVehicle.h"
#include "game/vehicles/bikeHandler.h"
#include "support/TestRuntime.h"

namespace {

using engine::GameObject;
using game::OV_GameController;

// A controller with every view of the five bodies, a character, and one vehicle of each
// kind standing still without gravity, so a speed set on a body is the speed read back.
class SwitchingTest : public ::testing::Test {
protected:
    // Order matters here: views exist before the fields that share them, and all references are in
    // place before the single frame at the end.
    void SetUp() override {
        engine::registerEngineTypes();
        game::registerGameTypes();
        // These settings are stored before the controller exists, so it finds them from its first
        // frame.
        engine::Prefs::setInt("CutSceneStart", 1);
        engine::Prefs::setInt("RateUs", 1);

        GameObject* root = GameObject::create("GameController");
        gc = root->addComponent<OV_GameController>();
        // Pointers to the fields let one loop give each its own hidden object. A view that is
        // visible later was therefore shown by the controller.
        for (auto* slot : {&gc->RccCanvas, &gc->TankCanvas, &gc->QuadBikeCanvas, &gc->HoverdBoardCanvas,
                           &gc->BikeCanvas, &gc->HelicopterCanvas, &gc->Rcc_cam, &gc->BikeFollowCamera,
                           &gc->HelicopterCameraMain, &gc->HoverdBoardCameraMain, &gc->CarSpeedExit,
                           &gc->BikeSpeedExit, &gc->HeliExitWarning, &gc->SpeedoMeter, &gc->TruckExitBtn}) {
            slot->reset(hidden("view", root));
        }
        // The walking canvas and camera start visible, because each test begins on foot.
        gc->TpsCanvas = GameObject::create("TpsCanvas", root);
        gc->TpsCam = GameObject::create("TpsCam", root);
        gc->TpsCamForHud = gc->TpsCam;
        // From here on several fields share one object: TruckCam and Rcc_cam are the same camera,
        // so checking either covers both. The loop above must have filled the originals first.
        gc->TruckCam = gc->Rcc_cam;
        gc->BikeCam = gc->BikeFollowCamera;
        // A child of the bike's camera but an object of its own, so a test can tell which of the
        // two the marker was given.
        gc->BikeCamMini = GameObject::create("BikeCamMini", gc->BikeFollowCamera.get());
        gc->HelicopterCamera = gc->HelicopterCameraMain;
        gc->HoverdBoardCamera = gc->HoverdBoardCameraMain;
        auto minimap = [&](const char* name) { return GameObject::create(name, root)->addComponent<engine::MinimapCamera>(); };
        gc->TpsMinimap = minimap("TpsMinimap");
        gc->TruckMiniMap = minimap("TruckMiniMap");
        gc->BikeMiniMap = minimap("BikeMiniMap");
        gc->HeliMinimap = minimap("HeliMinimap");
        gc->HoverdBoardMinimap = minimap("HoverdBoardMinimap");
        route = GameObject::create("Route", root)->addComponent<engine::MinimapRoute>();
        gc->Route = route;
        traffic = GameObject::create("Traffic", root)->addComponent<engine::TrafficSpawner>();
        // No cars are spawned, so traffic cannot bump into the vehicles under test.
        traffic->maxCars = 0;
        gc->TrafficSpawner = traffic;
        marker = GameObject::create("Marker", root)->addComponent<engine::NavigationMarker>();
        nos = GameObject::create("NOSValue", root)->addComponent<engine::Text>();
        gc->NOSValue = nos;

        character = GameObject::create("Character");
        character->setTag("Player");
        // Without gravity the character stays exactly where an exit places it, which the exact
        // position checks need.
        character->addComponent<engine::Rigidbody>()->setUseGravity(false);
        characterComponent = character->addComponent<game::CharactorController>();
        gc->TPSCharacter = character;

        // The ids select the overlay: 0 for the truck, 15 for the tank and 16 for the quad bike.
        // The 20 units between vehicles keep their bodies apart.
        truck = vehicle("Truck", 0, {0, 1, 0});
        tank = vehicle("Tank", 15, {20, 1, 0});
        quad = vehicle("Quad", 16, {40, 1, 0});
        // The truck comes first; it is the one the mission test expects to be seated in.
        gc->players = {truck->gameObject(), tank->gameObject(), quad->gameObject()};

        GameObject* bikeObject = GameObject::create("Bike");
        bikeObject->transform().setPosition({0, 1, 30});
        bike = bikeObject->addComponent<engine::MotorbikeController>();
        bike->body()->setUseGravity(false);
        bikeStats = bikeObject->addComponent<game::bikeHandler>();
        bikeStats->GetOutPosition = GameObject::create("BikeOut", bikeObject);
        // Set as a world position although the object is a child of the bike, so the expected exit
        // point is simply (2, 1, 30).
        bikeStats->GetOutPosition->transform().setPosition({2, 1, 30});

        GameObject* ground = GameObject::create("Ground");
        // With the centre at -0.5 and a height of 1, the top of the ground is at y = 0, just under
        // the helicopter at 0.1. The helicopter needs ground beneath it, since leaving it in the
        // air is refused.
        ground->transform().setPosition({0, -0.5f, -30});
        ground->transform().setLocalScale({40, 1, 40});
        ground->addComponent<engine::BoxCollider>();
        GameObject* heliObject = GameObject::create("Helicopter");
        heliObject->transform().setPosition({0, 0.1f, -30});
        heli = heliObject->addComponent<engine::HelicopterController>();
        heliStats = heliObject->addComponent<game::HelicopterStats>();
        heliStats->GetOutPosition = GameObject::create("HeliOut", heliObject);
        heliStats->GetOutPosition->transform().setPosition({4, 1, -30});
        gc->HelicopterModel = heliObject;
        GameObject* start = GameObject::create("HeliStart");
        // Far from where the helicopter is parked, so a return to it cannot be confused with
        // drift.
        start->transform().setPosition({-50, 0, -50});
        gc->HelicopterStartPosition = start;

        GameObject* boardObject = GameObject::create("Hoverboard");
        boardObject->transform().setPosition({30, 0.1f, -30});
        hover = boardObject->addComponent<engine::HoverController>();
        // The board is parked: no player input, a kinematic body and a disabled controller.
        // Entering must undo the last two and leaving must restore them.
        hover->usePlayerInput = false;
        hover->body()->setIsKinematic(true);
        hover->setEnabled(false);
        boardStats = boardObject->addComponent<game::HoverBoardStats>();
        boardStats->GetOutPosition = GameObject::create("BoardOut", boardObject);
        boardStats->GetOutPosition->transform().setPosition({32, 1, -30});
        boardStats->TPSEnterZone = GameObject::create("EnterZone", boardObject);

        // Gives the components their first frame before a test calls the controller.
        run.frames(1);
    }

    // Creates an inactive object under the given parent.
    static GameObject* hidden(const char* name, GameObject* parent) {
        GameObject* o = GameObject::create(name, parent);
        o->setActive(false);
        return o;
    }

    // Builds a parked road vehicle with its boarding zone and exit point. The stats component ties
    // them together and is what the tests pass around; the id decides how the controller treats
    // the vehicle.
    game::TruckStatsVehicle* vehicle(const std::string& name, int32_t id, glm::vec3 at) {
        GameObject* o = GameObject::create(name);
        o->setLayer(engine::Layers::nameToLayer("PlayerVehicle"));
        o->transform().setPosition(at);
        auto* v = o->addComponent<engine::VehicleController>();
        v->usePlayerInput = false;
        v->body()->setUseGravity(false);
        auto* stats = o->addComponent<game::TruckStatsVehicle>();
        stats->Car_Id = id;
        stats->Player = v;
        stats->TPSEnterZone = GameObject::create("EnterZone", o);
        stats->getOutPos = GameObject::create("Out", o);
        // Three units to the side, in world space: the truck at (0, 1, 0) lets the player out at
        // (-3, 1, 0).
        stats->getOutPos->transform().setPosition(at + glm::vec3(-3, 0, 0));
        return stats;
    }

    // The character stands at `v`, as its boarding zone would have it.
    void standAt(game::TruckStatsVehicle* v) {
        characterComponent->VehicleOutPose = v;
        // Both steps are needed: the character holds the stats with the exit point, and the scene
        // manager holds the vehicle that is to be driven.
        engine::VehicleSceneManager::current().registerPlayerVehicle(v->Player.get());
    }

    // Converts km/h to metres per second along the vehicle's forward axis: 10 gives about 2.78,
    // and a negative speed reverses.
    void setSpeed(engine::VehicleController* v, float kmh) {
        v->body()->setVelocity(v->forward() * (kmh / 3.6f));
    }

    // An empty reference counts as not shown. Only the object's own flag is read, so a hidden
    // parent makes no difference.
    static bool shown(const engine::ObjRef& o) { return o && o->activeSelf(); }
    // Returns null when no minimap camera is shown, so a comparison fails plainly instead of
    // crashing.
    GameObject* minimapShown() const {
        engine::MinimapCamera* c = engine::MinimapSystem::current().shownCamera();
        return c ? c->gameObject() : nullptr;
    }

    testsupport::TestRuntime run;
    OV_GameController* gc = nullptr;
    engine::MinimapRoute* route = nullptr;
    engine::TrafficSpawner* traffic = nullptr;
    engine::NavigationMarker* marker = nullptr;
    engine::Text* nos = nullptr;
    GameObject* character = nullptr;
    game::CharactorController* characterComponent = nullptr;
    game::TruckStatsVehicle* truck = nullptr;
    game::TruckStatsVehicle* tank = nullptr;
    game::TruckStatsVehicle* quad = nullptr;
    engine::MotorbikeController* bike = nullptr;
    game::bikeHandler* bikeStats = nullptr;
    engine::HelicopterController* heli = nullptr;
    engine::HoverController* hover = nullptr;
    game::HoverBoardStats* boardStats = nullptr;
    game::HelicopterStats* heliStats = nullptr;
};

TEST_F(SwitchingTest, EnteringATruckHandsEveryViewToTheTruck) {
    standAt(truck);
    gc->EnterTruck();
    EXPECT_TRUE(gc->inCar);
    EXPECT_TRUE(shown(gc->RccCanvas));
    EXPECT_TRUE(shown(gc->Rcc_cam));
    EXPECT_FALSE(shown(gc->TpsCanvas));
    EXPECT_FALSE(shown(gc->TpsCam));
    // The character is switched off as a whole while driving, not merely hidden from view.
    EXPECT_FALSE(character->activeSelf());
    // With its zone off, the truck cannot offer boarding again while it is being driven.
    EXPECT_FALSE(truck->TPSEnterZone->activeSelf());
    EXPECT_EQ(traffic->mainCamera.get(), gc->TruckCam.get());
    EXPECT_EQ(minimapShown(), gc->TruckMiniMap->gameObject());
    // The marker needs both the camera it is seen through and the object it measures from; they
    // change together with the vehicle.
    EXPECT_EQ(marker->camera.get(), gc->TruckCam.get());
    EXPECT_EQ(marker->player.get(), truck->gameObject());
    EXPECT_EQ(route->start.get(), truck->gameObject());
    EXPECT_EQ(gc->LastActivePlayerTruck.get(), truck->gameObject());
    EXPECT_TRUE(truck->Player->engineRunning());
}

TEST_F(SwitchingTest, OverlayAndRememberedTruckFollowTheVehicleId) {
    // Pointers to members let each row name the one overlay it expects. Only the truck, with id 0,
    // is remembered as the last truck.
    const struct {
        game::TruckStatsVehicle* vehicle;
        engine::ObjRef OV_GameController::*overlay;
        bool remembered;
    } cases[] = {{truck, &OV_GameController::RccCanvas, true},
                 {tank, &OV_GameController::TankCanvas, false},
                 {quad, &OV_GameController::QuadBikeCanvas, false}};
    for (const auto& c : cases) {
        // Cleared for each row, or the truck from the first row would still be remembered when the
        // tank is checked.
        gc->LastActivePlayerTruck.reset();
        standAt(c.vehicle);
        gc->EnterAfterAd();
        for (auto overlay : {&OV_GameController::RccCanvas, &OV_GameController::TankCanvas,
                             &OV_GameController::QuadBikeCanvas}) {
            // Checks all three overlays against the expected one, so a leftover overlay fails as
            // well as a missing one.
            EXPECT_EQ(shown(gc->*overlay), overlay == c.overlay) << c.vehicle->Car_Id;
        }
        EXPECT_EQ(gc->LastActivePlayerTruck.get() != nullptr, c.remembered) << c.vehicle->Car_Id;
        // Back on foot before the next vehicle, so each row starts from the same state.
        gc->ExitAfterAd();
    }
}

TEST_F(SwitchingTest, EnteringRefillsOnlyEmptyBoosts) {
    // One boost is at zero, one is positive and one is below zero. Zero and below count as empty,
    // so the first and third are refilled, NOS to 3 and RampCar to 2, while JumpCar keeps its 2.
    engine::Prefs::setInt("NOS", 0);
    engine::Prefs::setInt("JumpCar", 2);
    engine::Prefs::setInt("RampCar", -1);
    standAt(truck);
    gc->EnterAfterAd();
    EXPECT_EQ(engine::Prefs::getInt("NOS"), 3);
    // The text on screen must follow the refilled value, not only the stored one.
    EXPECT_EQ(nos->text, "03");
    EXPECT_EQ(engine::Prefs::getInt("JumpCar"), 2);
    EXPECT_EQ(engine::Prefs::getInt("RampCar"), 2);
}

TEST_F(SwitchingTest, LeavingIsRefusedAboveTenKmhWithAMessageForOneSecond) {
    // The limit itself still lets the player out, in both directions; half a km/h more refuses.
    const struct {
        float kmh;
        bool leaves;
    } cases[] = {{10.0f, true}, {-10.0f, true}, {10.5f, false}, {-10.5f, false}};
    for (const auto& c : cases) {
        standAt(truck);
        gc->EnterAfterAd();
        // Set after entering, so that boarding cannot change the speed before the exit reads it.
        setSpeed(truck->Player.get(), c.kmh);
        gc->ExitTruck();
        EXPECT_EQ(gc->inCar, !c.leaves) << c.kmh;
        EXPECT_EQ(shown(gc->CarSpeedExit), !c.leaves) << c.kmh;
        if (!c.leaves) {
            gc->ExitTruck();  // a second refusal does not restart the message
            // Just past the one second the message stays up.
            run.seconds(1.05);
            EXPECT_FALSE(shown(gc->CarSpeedExit)) << c.kmh;
            // Stopping the truck lets the same ride end normally, so the next row can board again.
            setSpeed(truck->Player.get(), 0.0f);
            gc->ExitTruck();
        }
        EXPECT_FALSE(gc->inCar) << c.kmh;
    }
}

TEST_F(SwitchingTest, LeavingATruckReturnsEveryViewToTheCharacter) {
    standAt(truck);
    gc->EnterAfterAd();
    gc->ExitAfterAd();
    EXPECT_FALSE(gc->inCar);
    EXPECT_FALSE(shown(gc->RccCanvas));
    EXPECT_TRUE(shown(gc->TpsCanvas));
    EXPECT_TRUE(shown(gc->TpsCam));
    EXPECT_TRUE(character->activeSelf());
    // The character appears at the truck's exit point, not where it was when it boarded.
    EXPECT_EQ(character->transform().position(), glm::vec3(-3, 1, 0));
    EXPECT_TRUE(truck->TPSEnterZone->activeSelf());
    EXPECT_EQ(traffic->mainCamera.get(), gc->TpsCamForHud.get());
    EXPECT_EQ(minimapShown(), gc->TpsMinimap->gameObject());
    EXPECT_EQ(marker->camera.get(), gc->TpsCamForHud.get());
    EXPECT_EQ(marker->player.get(), character);
    EXPECT_EQ(route->start.get(), character);
    // The truck must be given up in the scene manager as well, or it would still be treated as the
    // one being driven.
    EXPECT_FALSE(engine::VehicleSceneManager::current().hasActivePlayerVehicle());
    EXPECT_FALSE(truck->Player->engineRunning());
}

TEST_F(SwitchingTest, AVehicleMissionKeepsTheRouteOnTheVehicleAfterLeavingIt) {
    // Stored before boarding, so it applies to both entering and leaving.
    engine::Prefs::setInt("RandomMission", 12);
    standAt(truck);
    gc->EnterAfterAd();
    gc->ExitAfterAd();
    // Without the mission the route would start from the character again, as the previous test
    // checks.
    EXPECT_EQ(route->start.get(), truck->gameObject());
}

TEST_F(SwitchingTest, MotorbikeBoardsAndLeavesBelowSpeedTen) {
    // The bike has no entry in VehicleSceneManager; the character's reference is all that boarding
    // needs.
    characterComponent->OutPosOfBike = bikeStats;
    gc->EnterInMotorCycle();
    EXPECT_TRUE(gc->OnBike);
    EXPECT_TRUE(bike->canControl);
    EXPECT_EQ(gc->CurrentActiveBike.get(), bike->gameObject());
    EXPECT_EQ(traffic->mainCamera.get(), gc->BikeCam.get());
    EXPECT_EQ(minimapShown(), gc->BikeMiniMap->gameObject());
    // On the bike one object serves as both the marker's camera and its player, while the route
    // starts from the bike itself.
    EXPECT_EQ(marker->camera.get(), gc->BikeCamMini.get());
    EXPECT_EQ(marker->player.get(), gc->BikeCamMini.get());
    EXPECT_EQ(route->start.get(), bike->gameObject());

    // 20 km/h along the bike's own forward axis, twice the limit, so leaving is refused and the
    // warning shows.
    bike->body()->setVelocity(bike->gameObject()->transform().forward() * (20.0f / 3.6f));
    gc->ExitFromMotorCycle();
    EXPECT_TRUE(gc->OnBike);
    EXPECT_TRUE(shown(gc->BikeSpeedExit));

    // At a standstill the same call succeeds.
    bike->body()->setVelocity(glm::vec3(0.0f));
    gc->ExitFromMotorCycle();
    EXPECT_FALSE(gc->OnBike);
    EXPECT_FALSE(bike->canControl);
    EXPECT_EQ(character->transform().position(), glm::vec3(2, 1, 30));
    EXPECT_EQ(minimapShown(), gc->TpsMinimap->gameObject());
    EXPECT_EQ(route->start.get(), character);
}

TEST_F(SwitchingTest, StartingAMissionOnTheBikeSeatsThePlayerInTheMissionTruck) {
    characterComponent->OutPosOfBike = bikeStats;
    gc->EnterInMotorCycle();
    // A single call covers leaving the bike and boarding the truck, so both flags must have
    // changed when it returns.
    gc->SwitchToTruckForMission();
    EXPECT_FALSE(gc->OnBike);
    EXPECT_TRUE(gc->inCar);
    EXPECT_EQ(engine::VehicleSceneManager::current().activePlayerVehicle(), truck->Player.get());
    // No truck has been driven in this test, so the reference must have been filled by the switch.
    EXPECT_EQ(gc->LastActivePlayerTruck.get(), truck->gameObject());

    // From another road vehicle it changes vehicles; in the mission truck it stays.
    gc->ExitAfterAd();
    // The tank is a road vehicle too, so inCar is already true. Only the active vehicle shows
    // whether the switch took place.
    standAt(tank);
    gc->EnterAfterAd();
    gc->SwitchToTruckForMission();
    EXPECT_EQ(engine::VehicleSceneManager::current().activePlayerVehicle(), truck->Player.get());
    // Called again from the right truck, it must neither put the player out nor change the
    // vehicle.
    gc->SwitchToTruckForMission();
    EXPECT_TRUE(gc->inCar);
    EXPECT_EQ(engine::VehicleSceneManager::current().activePlayerVehicle(), truck->Player.get());
}

TEST_F(SwitchingTest, HelicopterReturnsToItsStartFifteenSecondsAfterItWasLeft) {
    characterComponent->OutPosOfHeli = heliStats;
    gc->EnterInHelicopter();
    // Lets the helicopter run for two frames at its parking place before the exit is tried.
    run.frames(2);
    EXPECT_TRUE(gc->InHelicopter);
    EXPECT_EQ(traffic->mainCamera.get(), gc->HelicopterCamera.get());
    EXPECT_EQ(minimapShown(), gc->HeliMinimap->gameObject());
    EXPECT_EQ(marker->player.get(), gc->HelicopterModel.get());
    EXPECT_EQ(route->start.get(), gc->HelicopterModel.get());

    gc->ExitFromHelicopter();
    EXPECT_FALSE(gc->InHelicopter);
    // Compared with the exit point's current position, since that is a child of the helicopter and
    // moves with it.
    EXPECT_EQ(character->transform().position(), heliStats->GetOutPosition->transform().position());

    // Boarded again within 15 s: it stays where it is.
    run.seconds(10.0);
    gc->EnterInHelicopter();
    // That makes 20 s since the first exit. A countdown still running from it would have moved the
    // helicopter from under the player.
    run.seconds(10.0);
    EXPECT_NE(heli->gameObject()->transform().position(), glm::vec3(-50, 0, -50));

    gc->ExitFromHelicopterAfterAd();
    // The countdown starts afresh at this exit: nothing has moved after 14.5 s, and 15.5 s is past
    // the mark.
    run.seconds(14.5);
    EXPECT_NE(heli->gameObject()->transform().position(), glm::vec3(-50, 0, -50));
    run.seconds(1.0);
    // An exact match, because the helicopter is placed at the start rather than flown there. The
    // kinematic body then keeps it from falling or being pushed.
    EXPECT_EQ(heli->gameObject()->transform().position(), glm::vec3(-50, 0, -50));
    EXPECT_TRUE(heli->body()->isKinematic());
}

TEST_F(SwitchingTest, HelicopterOffTheGroundRefusesToLetThePlayerOut) {
    characterComponent->OutPosOfHeli = heliStats;
    gc->EnterInHelicopter();
    // Forty units up, well clear of the ground.
    heli->gameObject()->transform().setPosition({0, 40, -30});
    // Keeps the helicopter up there while the two frames run, so that it is still in the air when
    // the exit is tried.
    heli->body()->setUseGravity(false);
    run.frames(2);
    gc->ExitFromHelicopter();
    EXPECT_TRUE(gc->InHelicopter);
    EXPECT_TRUE(shown(gc->HeliExitWarning));
    // The warning is gone by 4.1 s, so it stays up longer than the one-second speed message; the
    // player remains on board.
    run.seconds(4.1);
    EXPECT_FALSE(shown(gc->HeliExitWarning));
}

TEST_F(SwitchingTest, HoverboardRidesWithItsOwnViewsAndPhysics) {
    characterComponent->HoverboardOutPose = boardStats;
    gc->EnterInHoverdBoard();
    EXPECT_TRUE(gc->InHoverdBoard);
    // The controller keeps the board object, found from the stats component the character holds.
    EXPECT_EQ(gc->CurrentActiveHoverdBoard.get(), hover->gameObject());
    EXPECT_TRUE(shown(gc->HoverdBoardCanvas));
    EXPECT_FALSE(shown(gc->TpsCanvas));
    // Riding needs both changes: the controller must run, and the body must answer to physics
    // instead of standing fixed.
    EXPECT_TRUE(hover->enabled());
    EXPECT_FALSE(hover->body()->isKinematic());
    EXPECT_FALSE(boardStats->TPSEnterZone->activeSelf());
    EXPECT_EQ(traffic->mainCamera.get(), gc->HoverdBoardCamera.get());
    EXPECT_EQ(minimapShown(), gc->HoverdBoardMinimap->gameObject());
    EXPECT_EQ(marker->player.get(), hover->gameObject());
    // The route starts from the hoverboard's camera, while the marker follows the board itself.
    EXPECT_EQ(route->start.get(), gc->HoverdBoardCameraMain.get());

    gc->ExitFromHoverdBoard();
    EXPECT_FALSE(gc->InHoverdBoard);
    // The board is parked again as in the setup, so it stays put until someone boards it.
    EXPECT_FALSE(hover->enabled());
    EXPECT_TRUE(hover->body()->isKinematic());
    // Switched back on, or the board could not be boarded a second time.
    EXPECT_TRUE(boardStats->TPSEnterZone->activeSelf());
    EXPECT_TRUE(shown(gc->TpsCanvas));
    EXPECT_EQ(character->transform().position(), glm::vec3(32, 1, -30));
    EXPECT_EQ(minimapShown(), gc->TpsMinimap->gameObject());
    EXPECT_EQ(route->start.get(), character);
}

}  // namespace

/*
 * Builds a small scene in code for the truck tests: a controller wired to HUD objects, and a truck
 * with a tank and no gravity. SetUp links everything, registers the truck as the player's vehicle
 * and runs one frame, so a test starts from a live scene. From there a test sets speed through
 * drive or cruise, lets time pass through seconds, hands the truck made-up contacts, and reads the
 * outcome from the HUD pieces or from the analytics counts.
 */
#pragma once

// A gameplay controller with the HUD pieces the vehicle condition drives, and one player
// truck the player sits in. Speeds are set straight on the truck's body (no gravity, no
// ground), so a check reads the speed it was given.

#include <gtest/gtest.h>

#include "engine/core/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/vehicles/VehicleController.h"
#include "engine/vehicles/VehicleFuelTank.h"
#include "engine/vehicles/VehicleSceneManager.h"
#include "engine/world/minimap/MinimapCamera.h"
#include "game/GameTypes.h"
#include "game/flow/OV_GameController.h"
#include "game/flow/OV_SaveData.h"
#include "game/vehicles/TruckStatsVehicle.h"
#include "support/TestRuntime.h"

namespace vehtest {

class TruckFixture : public ::testing::Test {
protected:
    // The wiring comes before the single frame at the end, so the first update already runs with
    // the HUD links, the truck and inCar in place.
    void SetUp() override {
        engine::registerEngineTypes();
        game::registerGameTypes();
        using engine::GameObject;

        GameObject* hud = GameObject::create("GameController");
        gc = hud->addComponent<game::OV_GameController>();
        healthText = GameObject::create("HealthText", hud)->addComponent<engine::Text>();
        healthImage = GameObject::create("HealthImage", hud)->addComponent<engine::Image>();
        fuelImage = GameObject::create("FuelImage", hud)->addComponent<engine::Image>();
        fuelText = GameObject::create("FuelText", hud)->addComponent<engine::Text>();
        giftCoins = GameObject::create("GiftCoins", hud);
        // Starts hidden, so a test that finds it active knows a near miss showed it.
        giftCoins->setActive(false);
        minimap = GameObject::create("TruckMiniMap", hud)->addComponent<engine::MinimapCamera>();
        // 100 is the narrow end of the zoom range, so the view starts at rest and a change comes
        // from speed.
        minimap->fieldOfView = 100.0f;
        gc->HealthText = healthText;
        gc->HealthImage = healthImage;
        gc->FuelImage = fuelImage;
        gc->AllVehicleFuelText = {fuelText};
        gc->GiftCoins = giftCoins;
        gc->TruckMiniMap = minimap;
        gc->Game_Elements.RepairPanel = GameObject::create("RepairPanel", hud);
        gc->Game_Elements.FuelPanel = GameObject::create("FuelPanel", hud);
        // Both offers start closed; the tests count their opening through analytics events.
        gc->Game_Elements.RepairPanel->setActive(false);
        gc->Game_Elements.FuelPanel->setActive(false);

        truck = makeVehicle("Truck", {0, 5, 0});
        gc->LastActivePlayerTruck = truck->gameObject();
        // Names the truck as the vehicle the player drives. A test that drives another vehicle
        // registers that one in its place.
        engine::VehicleSceneManager::current().registerPlayerVehicle(truck->Player.get());
        gc->inCar = true;
        run.frames(1);
    }

    // Makes a complete vehicle but neither registers it nor touches the controller, so a second
    // one counts as parked until the test says otherwise. The id defaults to 0, an ordinary
    // vehicle; the tank tests pass 15.
    static game::TruckStatsVehicle* makeVehicle(const char* name, glm::vec3 at, int32_t carId = 0) {
        engine::GameObject* o = engine::GameObject::create(name);
        o->setTag("PlayerVehicle");
        o->setLayer(engine::Layers::nameToLayer("PlayerVehicle"));
        o->transform().setPosition(at);
        auto* vehicle = o->addComponent<engine::VehicleController>();
        vehicle->usePlayerInput = false;
        auto* tank = o->addComponent<engine::VehicleFuelTank>();
        // The body comes with the VehicleController, so this has to follow its addComponent call.
        vehicle->body()->setUseGravity(false);
        auto* stats = o->addComponent<game::TruckStatsVehicle>();
        stats->Car_Id = carId;
        // The links to controller and tank are set by hand, before any frame runs.
        stats->Player = vehicle;
        stats->Fuel = tank;
        return stats;
    }

    // The truck moving at `kmh` along its heading (negative: reversing).
    void drive(float kmh, game::TruckStatsVehicle* which = nullptr) {
        game::TruckStatsVehicle* v = which ? which : truck;
        // Dividing by 3.6 turns km/h into m/s: 36 km/h becomes 10 m/s. The whole velocity is
        // replaced, so sideways or vertical motion from an earlier push is lost.
        v->Player->body()->setVelocity(v->Player->forward() * (kmh / 3.6f));
    }
    // Steps of 0.02 s keep timer checks exact to about one frame, which is why the tests leave a
    // margin of 0.1 s or so around a limit.
    void seconds(double s) { run.seconds(s, 0.02f); }
    // Holds the speed for a while, whatever slows the body down.
    void cruise(float kmh, float s, game::TruckStatsVehicle* which = nullptr) {
        // Adding 0.5 before the cast rounds to the nearest frame count: 2 s / 0.02 s gives 100
        // frames even if the float division lands just under it.
        for (int i = 0; i < static_cast<int>(s / 0.02f + 0.5f); ++i) {
            drive(kmh, which);
            run.frames(1, 0.02f);
        }
    }

    // The count runs over the whole test, so checks compare totals and not what the last step
    // added.
    int events(const char* name) { return run.rt().service<engine::AnalyticsLog>().count(name); }
    int repairOffers() { return events("GP_Vehicle_Repair_Panel_Open"); }
    // The string has to equal the logged event name letter for letter, or the count stays 0.
    int fuelOffers() { return events("GP_Trcuk_Fuel_Panel_Open"); }

    // Something on a named layer, optionally with a body of its own.
    static engine::GameObject* thing(const char* name, const char* layer, glm::vec3 at = {0, 0, 10}) {
        // The collider is solid by default here; a test that wants a trigger zone switches it
        // afterwards.
        engine::GameObject* o = engine::GameObject::create(name);
        o->setLayer(engine::Layers::nameToLayer(layer));
        o->transform().setPosition(at);
        o->addComponent<engine::BoxCollider>();
        return o;
    }
    // Fills in one contact point and whatever collider and body the object carries at this moment,
    // so a test that wants a push must add the Rigidbody before calling this.
    static engine::Collision contactWith(engine::GameObject* other, glm::vec3 point, glm::vec3 relative) {
        engine::Collision c;
        c.gameObject = other;
        c.collider = other->getComponent<engine::BoxCollider>();
        c.rigidbody = other->getComponent<engine::Rigidbody>();
        engine::ContactPoint p;
        p.point = point;
        c.contacts.push_back(p);
        c.relativeVelocity = relative;
        return c;
    }

    // A member of the fixture, so each test gets a fresh runtime. The pointers below belong to the
    // scene and are not deleted here.
    testsupport::TestRuntime run;
    game::OV_GameController* gc = nullptr;
    game::TruckStatsVehicle* truck = nullptr;
    engine::Text* healthText = nullptr;
    engine::Image* healthImage = nullptr;
    engine::Image* fuelImage = nullptr;
    engine::Text* fuelText = nullptr;
    engine::GameObject* giftCoins = nullptr;
    engine::MinimapCamera* minimap = nullptr;
};

}  // namespace vehtest

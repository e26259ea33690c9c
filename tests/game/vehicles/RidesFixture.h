/*
 * Builds the scene pieces that the ride tests share and moves time forward in fixed frames. A test
 * usually calls controller() first, then vehicle() or block(), and then steps() or seconds() so
 * that components start and physics runs. The helpers return plain pointers to objects of the
 * running scene, and gc links them: vehicle() uses it to tell the controller that the player is
 * driving.
 */
#pragma once

// A gameplay run for the vehicle services, the other vehicles and the phone: a fresh
// settings store, one frame of 0.02 s per physics step, and a gameplay controller with
// the HUD pieces those Parts write.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameTypes.h"
#include "engine/vehicles/VehicleController.h"
#include "engine/vehicles/VehicleFuelTank.h"
#include "engine/vehicles/VehicleSceneManager.h"
#include "game/flow/OV_GameController.h"
#include "game/vehicles/TruckStatsVehicle.h"
#include "support/TestRuntime.h"

namespace ridestest {

class RidesTest : public ::testing::Test {
protected:
    RidesTest() {
        // Both sets of types are registered before a test can add a component. The runtime is a
        // member, so it already exists when this body runs.
        engine::registerEngineTypes();
        game::registerGameTypes();
        run.rt().service<engine::PhysicsWorld>();
    }

    void steps(int n) { run.frames(n, 0.02f); }
    // Adding 0.5 rounds to the nearest frame. 2.9 / 0.02 can come out slightly below 145, and the
    // bare cast would then lose a frame, which matters to tests that stop just short of a time
    // limit.
    void seconds(float s) { steps(static_cast<int>(s / 0.02f + 0.5f)); }

    // pos is the centre of the box: a block 1 m high at y = -0.5 has its top at 0. It gets no
    // rigid body, so it stays put unless the test adds one.
    static engine::GameObject* block(const std::string& name, glm::vec3 pos, glm::vec3 size) {
        auto* o = engine::GameObject::create(name);
        o->transform().setPosition(pos);
        o->addComponent<engine::BoxCollider>()->setSize(size);
        return o;
    }
    // Puts the component on a new child object of its own, so several labels or bars can hang
    // under one parent without sharing an object.
    template <class T>
    static T* labelled(const std::string& name, engine::GameObject* parent) {
        return engine::GameObject::create(name, parent)->addComponent<T>();
    }

    // The controller with the labels, bars and buttons the services touch. The intro
    // cut scene and the rate-us prompt are marked as seen so they stay out of the way.
    game::OV_GameController& controller() {
        // Later calls in the same test return the first controller, so labels, panels and state
        // set in between are kept.
        if (gc) return *gc;
        engine::Prefs::setInt("CutSceneStart", 1);
        engine::Prefs::setInt("RateUs", 1);
        engine::GameObject* root = engine::GameObject::create("GameController");
        // Kept inactive until the fields below are filled, so the controller starts with its
        // labels, buttons and panels in place. Activating it earlier would let it run against null
        // references.
        root->setActive(false);
        gc = root->addComponent<game::OV_GameController>();
        gc->NOSValue = labelled<engine::Text>("NOSValue", root);
        gc->JUMPValue = labelled<engine::Text>("JUMPValue", root);
        gc->rampText = labelled<engine::Text>("rampText", root);
        gc->HealthText = labelled<engine::Text>("HealthText", root);
        gc->FuelText = labelled<engine::Text>("FuelText", root);
        gc->HealthImage = labelled<engine::Image>("HealthImage", root);
        gc->FuelImage = labelled<engine::Image>("FuelImage", root);
        gc->JumpBtn = labelled<engine::Button>("JumpBtn", root);
        gc->RampBtn = labelled<engine::Button>("RampBtn", root);
        gc->NoseBtn = labelled<engine::Button>("NoseBtn", root);
        gc->TruckResetBtn = labelled<engine::Button>("TruckResetBtn", root);
        gc->hoverdBoardJumpBtn = labelled<engine::Button>("hoverdBoardJumpBtn", root);
        gc->HeliFuelPanel = engine::GameObject::create("HeliFuelPanel", root);
        gc->HeliRepairPanel = engine::GameObject::create("HeliRepairPanel", root);
        // Panels start closed, so a test that finds one open knows that the tested call opened it.
        gc->HeliFuelPanel->setActive(false);
        gc->HeliRepairPanel->setActive(false);
        gc->Game_Elements.RepairPanel = engine::GameObject::create("RepairPanel", root);
        gc->Game_Elements.RepairPanel->setActive(false);
        gc->Game_Elements.FuelPanel = engine::GameObject::create("FuelPanel", root);
        gc->Game_Elements.FuelPanel->setActive(false);
        gc->Game_Elements.RepairPanelText = labelled<engine::Text>("RepairPanelText", root);
        // The order matters, as the repair panel picks icons by position: 0 truck, 1 car, 2 tank,
        // 3 bike.
        for (const char* icon : {"TruckIcon", "CarIcon", "TankIcon", "BikeIcon"}) {
            gc->Game_Elements.RepairVehicleIcon.emplace_back(engine::GameObject::create(icon, root));
        }
        root->setActive(true);
        // One frame lets the controller start before the caller changes its state.
        steps(1);
        return *gc;
    }

    // A four-wheel player vehicle of kind `carId` floating at `at` (no gravity), driven by
    // the player when `drive` is set.
    game::TruckStatsVehicle* vehicle(const char* name, glm::vec3 at, int32_t carId = 0, bool drive = true) {
        engine::GameObject* o = engine::GameObject::create(name);
        o->setTag("PlayerVehicle");
        o->setLayer(engine::Layers::nameToLayer("PlayerVehicle"));
        o->transform().setPosition(at);
        auto* car = o->addComponent<engine::VehicleController>();
        // Player input is switched off so that it cannot disturb the controls and speeds a test
        // sets.
        car->usePlayerInput = false;
        car->body()->setUseGravity(false);
        auto* tank = o->addComponent<engine::VehicleFuelTank>();
        auto* stats = o->addComponent<game::TruckStatsVehicle>();
        // Kind, controller and tank are linked by hand before the caller runs the next frame, so
        // the stats find them from their first update.
        stats->Car_Id = carId;
        stats->Player = car;
        stats->Fuel = tank;
        if (drive) {
            engine::VehicleSceneManager::current().registerPlayerVehicle(car);
            // Before controller() has been called gc is null and inCar is left alone; a test that
            // needs the flag has to create the controller first.
            if (gc) gc->inCar = true;
        }
        return stats;
    }

    // Each test gets a fixture object of its own, and with it a fresh runtime.
    testsupport::TestRuntime run;
    // Null until controller() is called. The pointer does not own the controller, which belongs to
    // its game object.
    game::OV_GameController* gc = nullptr;
};

}  // namespace ridestest

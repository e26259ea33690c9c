/*
 * Checks that the player's axis input, the HUD buttons and the chase camera all reach a car
 * through the one vehicle registered with the scene manager. The tests register a vehicle, hold an
 * input or turn the car, and let simulated steps carry the effect through before reading it back.
 * Registration is the shared state: without it the camera follows nothing and held input moves no
 * car.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "VehicleFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/vehicles/VehicleButton.h"
#include "engine/vehicles/VehicleCamera.h"
#include "engine/vehicles/VehicleSceneManager.h"

using namespace engine;

namespace {

VehicleController* playerReady(VehicleController* v) {
    v->usePlayerInput = true;
    return v;
}

// The Button sits on the same object because its interactable flag also governs the VehicleButton,
// which the pedal test relies on.
VehicleButton* hudButton(VehicleButton::Role role, const std::string& name) {
    auto* o = GameObject::create(name);
    o->addComponent<Button>();
    auto* b = o->addComponent<VehicleButton>();
    b->role = role;
    return b;
}

}  // namespace

// Only the registered vehicle follows the player's input, and only while it may be
// controlled; a vehicle the player leaves lets go of what the player held.
TEST_F(VehicleTest, PlayerInputDrivesOnlyTheRegisteredVehicle) {
    road();
    VehicleController* mine = playerReady(vehicle("Car", {0.0f, 0.0f, 0.0f}, "Mine"));
    VehicleController* other = playerReady(vehicle("Car", {10.0f, 0.0f, 0.0f}, "Other"));
    VehicleSceneManager& manager = VehicleSceneManager::current();
    manager.registerPlayerVehicle(mine);
    EXPECT_EQ(manager.activePlayerVehicle(), mine);
    // The axis stays held to the end of the test, so later slowing or standing still can only come
    // from deregistering or from canControl, not from a released key.
    Input::current().holdAxis("Vertical", 1.0f);
    seconds(3.0f);
    EXPECT_GT(mine->speed(), 20.0f);
    EXPECT_NEAR(other->speed(), 0.0f, 0.5f);

    manager.deregisterPlayerVehicle();
    EXPECT_EQ(manager.activePlayerVehicle(), nullptr);
    const float leaving = mine->speed();
    seconds(2.0f);
    EXPECT_LT(mine->speed(), leaving) << "coasts once the player is out";
    EXPECT_EQ(mine->throttleInput(), 0.0f);

    manager.registerPlayerVehicle(other);
    other->canControl = false;
    seconds(2.0f);
    EXPECT_NEAR(other->speed(), 0.0f, 0.5f);
}

TEST_F(VehicleTest, HudPedalEasesInAndOutAndDrivesThePlayerVehicle) {
    road();
    VehicleController* v = playerReady(vehicle("Car"));
    VehicleSceneManager::current().registerPlayerVehicle(v);
    VehicleButton* gas = hudButton(VehicleButton::Role::Throttle, "Gas");
    steps(1);
    gas->pointerDown();
    steps(5);  // 0.1 s at sensitivity 5
    EXPECT_NEAR(gas->input, 0.5f, 1e-4f);
    seconds(2.0f);
    EXPECT_EQ(gas->input, 1.0f);
    EXPECT_GT(v->speed(), 10.0f);
    gas->pointerUp();
    // Release eases at the same rate as the press: 1.0 less 0.1 s times 5 is 0.5.
    steps(5);
    EXPECT_NEAR(gas->input, 0.5f, 1e-4f);
    // A HUD button that cannot be used gives nothing, even while held.
    gas->pointerDown();
    gas->getComponent<Button>()->interactable = false;
    steps(1);
    // Zero within a single step means the input is cut, not eased: easing moves it by only 0.02 s
    // times 5, or 0.1, per step.
    EXPECT_EQ(gas->input, 0.0f);
    EXPECT_FALSE(gas->isPressing);
}

TEST_F(VehicleTest, BoostButtonShowsTheActiveVehiclesGauge) {
    road();
    VehicleController* v = playerReady(vehicle("Car", {0.0f, 0.0f, -1000.0f}));
    VehicleSceneManager::current().registerPlayerVehicle(v);
    VehicleButton* nitro = hudButton(VehicleButton::Role::Boost, "Nitro");
    auto* gauge = GameObject::create("Gauge")->addComponent<Image>();
    nitro->gauge = gauge;
    nitro->pointerDown();
    seconds(2.0f);
    EXPECT_TRUE(v->isBoosting());
    // The gauge must have drained noticeably first, or an image that simply stayed full would
    // match it below.
    EXPECT_LT(v->boostGauge(), 0.7f);
    EXPECT_NEAR(gauge->fillAmount(), v->boostGauge(), 0.01f);
}

TEST_F(VehicleTest, ChaseCameraSitsBehindTheActiveVehicleAndSwingsRoundAsItTurns) {
    road();
    VehicleController* v = vehicle("Car");
    auto* cam = GameObject::create("Camera")->addComponent<VehicleCamera>();
    cam->distance = 8.0f;
    cam->height = 3.0f;
    steps(2);
    EXPECT_EQ(cam->following(), nullptr);
    VehicleSceneManager::current().registerPlayerVehicle(v);
    steps(1);
    const glm::vec3 at = v->transform().position();
    // The car faces +Z, so behind and above it is the offset (0, 3, -8). One step after
    // registering is enough to be there, with no swing on the first sight of a vehicle.
    EXPECT_NEAR(glm::length(cam->transform().position() - (at + glm::vec3(0, 3, -8))), 0.0f, 0.05f);
    EXPECT_LT(cam->transform().forward().y, -0.05f) << "pitched down at the vehicle";

    v->transform().setEulerAngles({0.0f, 90.0f, 0.0f});  // now facing +X
    steps(1);
    // Worked out afresh at each call, since the vehicle may move meanwhile. The old place (0, 3,
    // -8) and the new one (-8, 3, 0) lie about 11.3 m apart, so more than 5 m left after one step
    // rules out a jump.
    auto behind = [&] { return v->transform().position() - glm::vec3(8, 0, 0) + glm::vec3(0, 3, 0); };
    EXPECT_GT(glm::length(cam->transform().position() - behind()), 5.0f) << "swings, does not jump";
    seconds(4.0f);
    EXPECT_NEAR(glm::length(cam->transform().position() - behind()), 0.0f, 0.3f);
}

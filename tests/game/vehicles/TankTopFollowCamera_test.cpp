/*
 * Checks that a turret under a driven tank turns to the view's heading plus an offset, and that
 * the same part on another kind of vehicle stays still.
 */
#include <cmath>

#include "RidesFixture.h"
#include "game/vehicles/TankTopFollowCamera.h"

using namespace ridestest;

namespace {
// Heading in degrees from the forward axis: 0 along +z, 90 along +x. Pitch does not change it, so
// the view's 20 degrees downwards play no part.
float yawOf(const engine::Transform& t) {
    const glm::vec3 f = t.forward();
    return glm::degrees(std::atan2(f.x, f.z));
}
}  // namespace

// Only the driven tank's turret follows the view, offset by yOffset.
TEST_F(RidesTest, TheTurretOfTheDrivenTankTurnsToTheView) {
    engine::GameObject* view = engine::GameObject::create("Rcc_cam");
    view->transform().setEulerAngles({20.0f, 90.0f, 0.0f});
    // 15 is the tank and 3 a car.
    for (int id : {15, 3}) {
        game::TruckStatsVehicle* vehicleStats = vehicle("Vehicle", {0, 5, 0}, id);
        engine::GameObject* turret = engine::GameObject::create("Turret", vehicleStats->gameObject());
        auto* top = turret->addComponent<game::TankTopFollowCamera>();
        top->cameraTarget = view;
        top->yOffset = -30.0f;
        // The turret may take time to turn, so it gets three seconds to reach 90 - 30 = 60
        // degrees.
        seconds(3.0f);
        if (id == 15) {
            EXPECT_NEAR(yawOf(turret->transform()), 60.0f, 0.5f);
        } else {
            EXPECT_NEAR(yawOf(turret->transform()), 0.0f, 1e-3f) << "not a tank";
        }
        engine::destroy(vehicleStats->gameObject());
        steps(1);
    }
}

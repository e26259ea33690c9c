#include "engine/vehicles/VehicleEngineSound.h"

#include "VehicleFixture.h"
#include "engine/media/AudioSource.h"

using namespace engine;

// The truck's engine sound, on a child of the truck as the game has it, as the truck
// pulls away and runs up through its gears.
TEST_F(VehicleTest, AnEngineSoundFollowsTheRevsTheThrottleAndTheSpeed) {
    road();
    VehicleController* truck = vehicle("Truck");
    GameObject* sound = GameObject::create("EngineSound", truck->gameObject());
    auto* source = sound->addComponent<AudioSource>();
    source->playOnAwake = false;
    auto* follow = sound->addComponent<VehicleEngineSound>();
    steps(25);
    EXPECT_NEAR(source->pitch, follow->idlePitch, 0.05f) << "standing, the engine idles";
    EXPECT_LT(source->load, 0.05f);

    truck->setThrottle(1.0f);
    seconds(1.0f);
    const float pulling = source->pitch;
    EXPECT_GT(pulling, follow->idlePitch + 0.2f) << "the revs climb as it pulls away";
    EXPECT_GT(source->load, 0.9f);
    seconds(6.0f);
    EXPECT_GT(source->rolling, 0.2f) << "the tyres roll faster";
    EXPECT_LE(source->pitch, follow->topPitch + 1e-3f);

    truck->setThrottle(0.0f);
    steps(5);
    EXPECT_LT(source->load, 0.05f) << "off the throttle";
    truck->stopEngine();
    steps(2);
    EXPECT_EQ(source->pitch, 0.0f) << "a stopped engine makes no sound";
}

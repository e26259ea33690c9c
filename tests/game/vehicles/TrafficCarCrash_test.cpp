/*
 * Checks when a traffic car turns into a wreck, what happens with the explosion and how the car
 * recovers. SetUp extends the truck fixture with an explosion effect and a car that holds an
 * intact body and a hidden wreck. The tests set the truck's speed with drive(), report a collision
 * through hitBy() and read the outcome with wrecked(). Switching the car off and on again brings
 * back the intact state.
 */
#include <gtest/gtest.h>

#include "TruckFixture.h"
#include "engine/media/ParticleSystem.h"
#include "engine/world/traffic/TrafficCar.h"
#include "game/vehicles/TrafficCarCrash.h"

using namespace vehtest;

namespace {

class CrashFixture : public TruckFixture {
protected:
    void SetUp() override {
        TruckFixture::SetUp();
        using engine::GameObject;
        GameObject* boom = GameObject::create("TrafficExplosion");
        boom->setActive(false);
        fx = boom->addComponent<engine::ParticleSystem>();
        // Set while the object is inactive, so activating it does not play the effect and the play
        // count starts at zero.
        fx->playOnAwake = false;
        boom->setActive(true);
        gc->trafficExplosion = fx->gameObject();
        car = GameObject::create("TrafficCar");
        // The car is put together while inactive, so the crash component starts with body, wreck
        // and rigid body already there.
        car->setActive(false);
        car->setLayer(engine::Layers::nameToLayer("TrafficVehicle"));
        car->transform().setPosition({4, 0, 30});
        car->addComponent<engine::Rigidbody>()->setUseGravity(false);
        car->addComponent<engine::BoxCollider>();
        GameObject::create("NearMissZone", car);
        intact = GameObject::create("Body", car);
        wreck = GameObject::create("Wreck", car);
        wreck->setActive(false);
        crash = car->addComponent<game::TrafficCarCrash>();
        car->setActive(true);
        run.frames(1, 0.02f);
    }
    // The collision names just the other object and carries no velocity, so the speed that decides
    // has to come from the truck itself.
    void hitBy(engine::GameObject* other) {
        engine::Collision c;
        c.gameObject = other;
        crash->onCollisionEnter(c);
    }
    // All three signs must agree: wreck shown, body hidden and the tag dropped to Untagged.
    bool wrecked() const { return wreck->activeSelf() && !intact->activeSelf() && car->compareTag("Untagged"); }

    engine::ParticleSystem* fx = nullptr;
    engine::GameObject* car = nullptr;
    engine::GameObject* intact = nullptr;
    engine::GameObject* wreck = nullptr;
    game::TrafficCarCrash* crash = nullptr;
};

TEST_F(CrashFixture, TheTankWrecksTrafficAtWalkingPaceATruckOnlyAboveTwentyFive) {
    // SetUp gives the car no tag, so Enemy is set while the car starts; it returns after the
    // restart below.
    ASSERT_TRUE(car->compareTag("Enemy"));
    // Exactly 25 is not enough. The next try uses -26, which shows that reversing counts by the
    // size of the speed.
    drive(25.0f);
    hitBy(truck->gameObject());
    EXPECT_FALSE(wrecked());
    drive(-26.0f);
    hitBy(truck->gameObject());
    EXPECT_TRUE(wrecked());
    EXPECT_EQ(fx->playCount(), 1);
    EXPECT_EQ(fx->transform().position(), car->transform().position());

    // Going inactive and active again restores body and tag, so the car can be wrecked a second
    // time.
    car->setActive(false);
    car->setActive(true);
    EXPECT_FALSE(wrecked());
    EXPECT_TRUE(car->compareTag("Enemy"));

    // Changing the kind to 15 makes the same truck count as the tank, for which a speed of 4 is
    // enough.
    truck->Car_Id = 15;
    drive(4.0f);
    hitBy(truck->gameObject());
    EXPECT_TRUE(wrecked());
}

TEST_F(CrashFixture, AMissileWrecksAndThrowsTheCarUpButOtherThingsDoNot) {
    engine::GameObject* wall = engine::GameObject::create("Wall");
    // The truck is fast enough to wreck a car, but it is the wall that hits, so its speed must not
    // count.
    drive(90.0f);
    hitBy(wall);
    EXPECT_FALSE(wrecked()) << "only the player's vehicles and missiles wreck";

    engine::GameObject* missile = engine::GameObject::create("Missile");
    missile->setTag("Missile");
    hitBy(missile);
    // The throw shows in the velocity after a physics step. The car has gravity off, so nothing
    // else moves it up or down.
    run.frames(1, 0.02f);
    EXPECT_TRUE(wrecked());
    EXPECT_GT(car->getComponent<engine::Rigidbody>()->velocity().y, 1.0f);
}

}  // namespace

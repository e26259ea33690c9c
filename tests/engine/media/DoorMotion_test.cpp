/*
 * Flips a bool on an animator and checks that the door part follows it between a closed and an
 * open pose. The fixture builds a gate with the animator and the door motion on it, and a child
 * leaf that is the part being moved. The tests change the parameter, step time, then read both the
 * openness and the leaf's local transform.
 */
#include "engine/media/DoorMotion.h"

#include <gtest/gtest.h>

#include "MediaFixture.h"
#include "engine/media/Animator.h"

using namespace engine;

namespace {

struct DoorMotionTest : mediatest::MediaTest {
    GameObject* gate = nullptr;
    GameObject* leaf = nullptr;
    Animator* anim = nullptr;
    DoorMotion* door = nullptr;

    void SetUp() override {
        gate = object("Gate");
        leaf = GameObject::create("Leaf", gate);
        // The leaf starts away from zero so the tests can tell that the open rotation and offset
        // are added to its starting pose and do not replace it.
        leaf->transform().setLocalPosition({2, 0, 0});
        leaf->transform().setLocalEulerAngles({0, 10, 0});
        anim = gate->addComponent<Animator>();
        gate->setActive(false);
        door = gate->addComponent<DoorMotion>();
        door->parameter = "OpenOne";
        door->moving = leaf;
        door->duration = 2.0f;
        door->ease = Ease::Linear;
        door->openRotation = {0, 90, 0};
        door->openOffset = {0, 0, 4};
        gate->setActive(true);
        frames(1);
    }
    float yaw() const { return leaf->transform().localEulerAngles().y; }
};

}  // namespace

TEST_F(DoorMotionTest, OpensOverItsDurationOnGameTimeAndClosesBack) {
    EXPECT_TRUE(door->isClosed());
    anim->setBool("OpenOne", true);
    seconds(1.0);
    EXPECT_NEAR(door->openness(), 0.5f, 0.02f);
    // Half of the 90 degree turn on top of the starting 10 gives 55, and half of the offset of 4
    // gives z = 2.
    EXPECT_NEAR(yaw(), 55.0f, 1.0f);
    EXPECT_NEAR(leaf->transform().localPosition().z, 2.0f, 0.1f);

    seconds(1.1);
    EXPECT_TRUE(door->isOpen());
    EXPECT_NEAR(yaw(), 100.0f, 0.01f);
    EXPECT_NEAR(leaf->transform().localPosition().z, 4.0f, 1e-4f);
    EXPECT_NEAR(leaf->transform().localPosition().x, 2.0f, 1e-4f);

    anim->setBool("OpenOne", false);
    seconds(2.1);
    EXPECT_TRUE(door->isClosed());
    EXPECT_NEAR(yaw(), 10.0f, 0.01f);
    EXPECT_NEAR(leaf->transform().localPosition().z, 0.0f, 1e-4f);
}

TEST_F(DoorMotionTest, FreezesWhilePausedAndTurnsBackFromWhereItIs) {
    anim->setBool("OpenOne", true);
    seconds(0.5);
    const float partOpen = door->openness();
    Time::setTimeScale(0.0f);
    seconds(3.0);
    EXPECT_EQ(door->openness(), partOpen);
    Time::setTimeScale(1.0f);

    anim->setBool("OpenOne", false);
    seconds(0.25);
    // A quarter second of a 2 s motion is 0.125 of the way, taken off the openness reached before
    // the turn, about 0.25.
    EXPECT_NEAR(door->openness(), partOpen - 0.125f, 0.02f);
    EXPECT_FALSE(door->isClosed());
}

TEST_F(DoorMotionTest, FindsTheAnimatorOnItsOwnObjectWhenNoneIsSet) {
    GameObject* barrier = object("Barrier");
    auto* a = barrier->addComponent<Animator>();
    barrier->setActive(false);
    auto* d = barrier->addComponent<DoorMotion>();
    d->parameter = "barrier";
    // With no duration there is nothing to divide progress by, so the door has to jump straight to
    // its end.
    d->duration = 0.0f;
    barrier->setActive(true);
    a->setBool("barrier", true);
    frames(2);
    EXPECT_TRUE(d->isOpen()) << "a zero duration snaps open";
}

/*
 * Checks how rigid bodies move: falling and sleeping, forces and torques, drag, constraints,
 * kinematic motion and changes made from outside the simulation. Tests place bodies with the
 * fixture's helpers, often pass them through floating() to remove outside influences, then step
 * and compare with values worked out by hand from the 0.02 s step. Loops over several cases
 * destroy each body and run a step before building the next at the same spot. The final test
 * builds its own clock and runtime twice to compare two whole runs.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/core/Time.h"
#include "engine/physics/ConstantForce.h"

using namespace engine;

namespace {

// Takes away gravity and angular drag so they do not disturb the speeds a test compares. The
// object must already carry a Rigidbody, since the pointer is used unchecked; box and sphere add
// one when their mass is above zero.
Rigidbody* floating(GameObject* o) {
    auto* rb = o->getComponent<Rigidbody>();
    rb->setUseGravity(false);
    rb->setAngularDrag(0.0f);
    return rb;
}

}  // namespace

TEST_F(PhysicsTest, FallingBoxLandsOnStaticBoxAndSettlesToSleep) {
    ground();
    GameObject* crate = box("Crate", {0.3f, 5, -0.2f}, {1, 1, 1}, 1.0f);
    // 200 steps are 4 s, which must cover the fall, the settling and the time it takes to fall
    // asleep.
    steps(200);
    const glm::vec3 p = crate->transform().position();
    EXPECT_NEAR(p.y, 0.5f, 0.02f);
    EXPECT_NEAR(p.x, 0.3f, 0.01f);
    EXPECT_NEAR(p.z, -0.2f, 0.01f);
    EXPECT_NEAR(glm::length(crate->getComponent<Rigidbody>()->velocity()), 0.0f, 0.01f);
    EXPECT_TRUE(crate->getComponent<Rigidbody>()->isSleeping());
}

TEST_F(PhysicsTest, TimeScaleZeroRunsNoStepsAndMovesNothing) {
    GameObject* crate = box("Crate", {0, 5, 0}, {1, 1, 1}, 1.0f);
    steps(5);
    const uint64_t before = world().stepCount();
    const glm::vec3 at = crate->transform().position();
    // The clock is still ticked 50 times below, but scaled time does not advance, so the step
    // count and the position must be exactly unchanged.
    Time::setTimeScale(0.0f);
    steps(50);
    EXPECT_EQ(world().stepCount(), before);
    EXPECT_EQ(crate->transform().position(), at);
    Time::setTimeScale(1.0f);
    // With the scale restored, the crate must go on falling from where it stopped.
    steps(5);
    EXPECT_LT(crate->transform().position().y, at.y);
}

TEST_F(PhysicsTest, ForceModesScaleByMassAndTime) {
    struct Case {
        ForceMode mode;
        float atOnce;     // x velocity right after the call
        float afterStep;  // x velocity after one step
    };
    // mass 2, push 4 along x, one 0.02 s step
    const Case cases[] = {
        {ForceMode::Force, 0.0f, 0.04f},
        {ForceMode::Acceleration, 0.0f, 0.08f},
        {ForceMode::Impulse, 2.0f, 2.0f},
        {ForceMode::VelocityChange, 4.0f, 4.0f},
    };
    // Force gives 4 / 2 * 0.02 = 0.04 and Acceleration, which ignores mass, 4 * 0.02 = 0.08.
    // Impulse gives 4 / 2 = 2 and VelocityChange the full 4. The last two show in the velocity at
    // once, while the first two wait for the step.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Rigidbody* rb = floating(box("Body", {0, 0, 0}, {1, 1, 1}, 2.0f));
        rb->addForce({4, 0, 0}, c.mode);
        EXPECT_NEAR(rb->velocity().x, c.atOnce, 1e-5f);
        steps(1);
        EXPECT_NEAR(rb->velocity().x, c.afterStep, 1e-5f);
        steps(1);  // a force acts for one step only
        EXPECT_NEAR(rb->velocity().x, c.afterStep, 1e-5f);
        destroy(rb->gameObject());
        // Lets the destroyed body go before the next case puts another in the same place.
        steps(1);
    }
}

TEST_F(PhysicsTest, TorqueModesUseTheBodysInertia) {
    struct Case {
        ForceMode mode;
        float spinAfterStep;
    };
    // A solid ball of radius 1 and mass 1 has inertia 0.4 about any axis.
    const Case cases[] = {
        {ForceMode::Force, 1.0f / 0.4f * 0.02f},
        {ForceMode::Acceleration, 0.02f},
        {ForceMode::Impulse, 1.0f / 0.4f},
        {ForceMode::VelocityChange, 1.0f},
    };
    // With a torque of 1, Force gives 1 / 0.4 * 0.02 = 0.05 and Impulse 1 / 0.4 = 2.5. The
    // Acceleration and VelocityChange modes leave the inertia out.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Rigidbody* rb = floating(sphere("Ball", {0, 0, 0}, 1.0f, 1.0f));
        rb->addTorque({1, 0, 0}, c.mode);
        steps(1);
        EXPECT_NEAR(rb->angularVelocity().x, c.spinAfterStep, 1e-4f);
        EXPECT_NEAR(rb->angularVelocity().y, 0.0f, 1e-6f);
        destroy(rb->gameObject());
        steps(1);
    }
}

TEST_F(PhysicsTest, RelativeForceFollowsTheBodysFacing) {
    GameObject* o = box("Body", {0, 0, 0}, {1, 1, 1}, 1.0f);
    // A yaw of 90 degrees turns the body's +z onto the world's +x, so the relative push must
    // appear in x. VelocityChange acts at once, so no step is needed.
    o->transform().setEulerAngles({0, 90, 0});
    Rigidbody* rb = floating(o);
    rb->addRelativeForce({0, 0, 3}, ForceMode::VelocityChange);
    EXPECT_NEAR(rb->velocity().x, 3.0f, 1e-5f);
    EXPECT_NEAR(rb->velocity().z, 0.0f, 1e-5f);
}

TEST_F(PhysicsTest, ForceAtTheCentreOfMassDoesNotSpinAnOffCentreBody) {
    // Two unequal parts on children: the centre of mass sits toward the big one.
    GameObject* body = GameObject::create("Body");
    Rigidbody* rb = floating(body->addComponent<Rigidbody>()->gameObject());
    box("Small", {-1, 0, 0}, {1, 1, 1}, 0.0f, body);
    box("Big", {2, 0, 0}, {2, 2, 2}, 0.0f, body);
    // The parts weigh in by volume, 1 and 8, which puts the centre at (-1 + 16) / 9, about 1.67.
    EXPECT_NEAR(rb->worldCenterOfMass().x, (-1.0f * 1 + 2.0f * 8) / 9, 1e-4f);
    rb->addForce({0, 10, 0}, ForceMode::Impulse);
    steps(10);
    EXPECT_NEAR(glm::length(rb->angularVelocity()), 0.0f, 1e-5f);

    // Overrides the centre derived from the parts with the body's own origin.
    rb->setCenterOfMass({0, 0, 0});
    EXPECT_NEAR(rb->worldCenterOfMass().x, body->transform().position().x, 1e-5f);
    // The body has drifted for ten steps, so the point is taken from its present position. It lies
    // 2 m to the side of the new centre, so the push must now cause spin.
    rb->addForceAtPosition({0, 10, 0}, body->transform().position() + glm::vec3(2, 0, 0), ForceMode::Impulse);
    steps(1);
    EXPECT_GT(glm::length(rb->angularVelocity()), 0.1f);
}

TEST_F(PhysicsTest, KinematicBodyHoldsStillUntilSwitchedBack) {
    ground();
    GameObject* shelf = box("Shelf", {0, 3, 0}, {2, 0.2f, 2}, 5.0f);
    Rigidbody* rb = shelf->getComponent<Rigidbody>();
    rb->setIsKinematic(true);
    GameObject* crate = box("Crate", {0, 4, 0}, {0.5f, 0.5f, 0.5f}, 1.0f);
    steps(100);
    EXPECT_NEAR(shelf->transform().position().y, 3.0f, 1e-5f);
    // The shelf's top is at 3 + 0.1 = 3.1, and the crate's half height adds 0.25.
    EXPECT_NEAR(crate->transform().position().y, 3.1f + 0.25f, 0.02f);

    // Once dynamic again, the shelf falls to the ground with the crate on it. Its centre ends at
    // 0.1 and its top at 0.2, which carries the crate.
    rb->setIsKinematic(false);
    steps(100);
    EXPECT_NEAR(shelf->transform().position().y, 0.1f, 0.02f);
    EXPECT_NEAR(crate->transform().position().y, 0.2f + 0.25f, 0.03f);
}

TEST_F(PhysicsTest, KinematicMoveCarriesSpeedIntoWhatItPushes) {
    Rigidbody* pusher = floating(box("Pusher", {0, 0, 0}, {1, 1, 1}, 1.0f));
    pusher->setIsKinematic(true);
    Rigidbody* crate = floating(box("Crate", {1.2f, 0, 0}, {1, 1, 1}, 1.0f));
    for (int i = 1; i <= 20; ++i) {
        // The faces start 0.2 apart, at 0.5 and 0.7, so the pusher closes the gap in about four
        // steps and pushes for the rest. After 20 steps it stands at 20 * 0.05 = 1.0.
        pusher->movePosition({0.05f * i, 0, 0});  // 2.5 m/s
        steps(1);
    }
    // The crate must gain real speed from the contact and not merely be shifted out of the
    // overlap.
    EXPECT_GT(crate->velocity().x, 1.0f);
    EXPECT_NEAR(pusher->gameObject()->transform().position().x, 1.0f, 1e-5f);
}

TEST_F(PhysicsTest, MovingTheTransformTeleportsToRestWhileBodyPoseKeepsSpeed) {
    Rigidbody* rb = floating(box("Body", {0, 0, 0}, {1, 1, 1}, 1.0f));
    rb->setVelocity({5, 0, 0});
    steps(1);
    // Writing the transform counts as a teleport: the next step takes the new pose and clears the
    // velocity, so x stays at 0.
    rb->transform().setPosition({0, 10, 0});
    steps(1);
    EXPECT_NEAR(rb->transform().position().y, 10.0f, 1e-5f);
    EXPECT_NEAR(rb->transform().position().x, 0.0f, 1e-5f);
    EXPECT_EQ(rb->velocity(), glm::vec3(0.0f));

    rb->setVelocity({5, 0, 0});
    // Setting the position through the body keeps its velocity, so the same step also moves it 5 *
    // 0.02 = 0.1 along x.
    rb->setPosition({0, 20, 0});
    steps(1);
    EXPECT_NEAR(rb->transform().position().y, 20.0f, 1e-5f);
    EXPECT_NEAR(rb->transform().position().x, 0.1f, 1e-4f);
    EXPECT_NEAR(rb->velocity().x, 5.0f, 1e-5f);
}

TEST_F(PhysicsTest, DragSlowsEveryStep) {
    Rigidbody* rb = floating(box("Truck", {0, 0, 0}, {1, 1, 1}, 1.0f));
    rb->setDrag(5.0f);
    rb->setVelocity({10, 0, 0});
    steps(1);
    // One step divides the speed by 1 + drag * dt, here 10 / 1.1, about 9.09. Dividing cannot
    // reverse the motion, however large the drag. After 100 steps the factor is 1.1 to the power
    // 100, which leaves less than 0.001.
    EXPECT_NEAR(rb->velocity().x, 10.0f / (1.0f + 5.0f * 0.02f), 1e-4f);
    steps(99);
    EXPECT_LT(rb->velocity().x, 0.01f);
}

TEST_F(PhysicsTest, ConstraintsFreezeAxes) {
    struct Case {
        // RigidbodyConstraints values, handed straight to setConstraints.
        int32_t flags;
        bool moves;  // along x
        bool spins;
    };
    const Case cases[] = {
        {RigidbodyConstraints::None, true, true},
        {RigidbodyConstraints::FreezeRotation, true, false},
        {RigidbodyConstraints::FreezePositionX, false, true},
        {RigidbodyConstraints::FreezeAll, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        Rigidbody* rb = floating(box("Body", {0, 0, 0}, {1, 1, 1}, 1.0f));
        rb->setConstraints(c.flags);
        // Off-centre push: both moves and spins a free body.
        rb->addForceAtPosition({3, 0, 0}, {0, 0.5f, 0}, ForceMode::Impulse);
        steps(5);
        // An unhindered body moves at 3 m/s and covers about 0.3 m in five steps, far above the
        // threshold of 0.01.
        EXPECT_EQ(std::abs(rb->transform().position().x) > 0.01f, c.moves);
        EXPECT_EQ(glm::length(rb->angularVelocity()) > 0.01f, c.spins);
        destroy(rb->gameObject());
        steps(1);
    }
}

TEST_F(PhysicsTest, ConstantForceAcceleratesSteadily) {
    GameObject* o = box("Rocket", {0, 0, 0}, {1, 1, 1}, 2.0f);
    o->transform().setEulerAngles({0, 90, 0});
    floating(o);
    auto* cf = o->addComponent<ConstantForce>();
    cf->relativeForce = {0, 0, 2};  // along the body's forward, which faces +x
    steps(50);
    // A force of 2 on a mass of 2 is 1 m/s², and 50 steps last 1 s, so the speed is 1 m/s.
    EXPECT_NEAR(o->getComponent<Rigidbody>()->velocity().x, 1.0f, 1e-3f);
}

TEST_F(PhysicsTest, StaticColliderMovedByCodeWakesWhatRestsOnIt) {
    GameObject* platform = box("Platform", {0, 0, 0}, {2, 0.2f, 2});
    GameObject* crate = box("Crate", {0, 0.5f, 0}, {0.5f, 0.5f, 0.5f}, 1.0f);
    steps(250);
    // The crate must be asleep first, or the test would not show that moving the platform wakes
    // it.
    ASSERT_TRUE(crate->getComponent<Rigidbody>()->isSleeping());
    // The platform has no Rigidbody, so this is a plain transform change. There is no ground
    // below, so a woken crate keeps falling.
    platform->transform().setPosition({10, 0, 0});
    steps(50);
    EXPECT_LT(crate->transform().position().y, -1.0f);
}

TEST_F(PhysicsTest, ColliderAddedToABodyLaterJoinsItsShape) {
    ground();
    GameObject* o = GameObject::create("Late");
    o->transform().setPosition({0, 2, 0});
    o->addComponent<Rigidbody>();
    // Runs the body through a step without a shape, so the collider really arrives late. The
    // default box has 1 m sides and rests at 0.5.
    steps(1);
    o->addComponent<BoxCollider>();
    steps(100);
    EXPECT_NEAR(o->transform().position().y, 0.5f, 0.02f);
}

// Uses no fixture, because each run needs a fresh clock and Runtime of its own. The fixture's
// static helpers still build the scene.
TEST(PhysicsDeterminism, SameSceneSteppedTheSameWayEndsTheSame) {
    auto run = [] {
        Clock clock = Clock::simulated({});
        Runtime rt(clock, 1);
        rt.scenes().resetActive("Pile");
        PhysicsTest::ground();
        for (int i = 0; i < 12; ++i) {
            // Boxes sit 1.1 apart in height, leaving gaps of 0.1, and their offsets and turns vary
            // so that the pile topples into many contacts.
            GameObject* b = PhysicsTest::box("Box", {0.3f * (i % 3), 0.6f + 1.1f * i, 0.2f * (i % 2)}, {1, 1, 1}, 1.0f);
            b->transform().setEulerAngles({0, 17.0f * i, 0});
        }
        GameObject* ball = PhysicsTest::sphere("Ball", {-6, 0.5f, 0}, 0.5f, 5.0f);
        // Sends the heavy ball along +x into the pile, which stands around x = 0 to 0.6.
        ball->getComponent<Rigidbody>()->setVelocity({8, 0, 0});
        for (int i = 0; i < 300; ++i) rt.tick(0.02f);
        std::vector<glm::vec3> at;
        // Positions are copied out because the Runtime ends with the lambda.
        for (auto* rb : rt.findObjectsOfType<Rigidbody>()) at.push_back(rb->transform().position());
        return at;
    };
    const auto first = run();
    // The floats are compared exactly, without tolerance, so any difference in the order of
    // calculation that alters a result fails the test.
    EXPECT_EQ(first, run());
}

/*
 * Walks one agent over a floor split by a wall and checks how speed, stopping distance, time
 * scale, area mask, pausing and warping affect it. SetUp builds the mesh and stands the agent at
 * kStart; the tests set a destination, step the simulated clock with frames or seconds, then read
 * back the transform and the path state. Walking happens only while frames are stepped, so a test
 * has to tick before it can expect progress.
 */
#include "engine/world/nav/NavMeshAgent.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/world/WorldTestSupport.h"

using engine::GameObject;
using engine::NavMesh;
using engine::NavMeshAgent;

namespace {

const glm::vec3 kStart{-8, 0, 0};
const glm::vec3 kGoal{8, 0, 0};

struct AgentTest : worldtest::WorldTest {
    NavMeshAgent* agent = nullptr;

    // The mesh is built before the agent's first frame, so each test begins with floor underfoot.
    // A failed ASSERT here keeps the test body from running with a null agent.
    void SetUp() override {
        ASSERT_TRUE(mesh().build(worldtest::floorWithWall()));
        GameObject* o = GameObject::create("Pedestrian");
        o->transform().setPosition(kStart);
        agent = o->addComponent<NavMeshAgent>();
        frames(1);
    }
    glm::vec3 position() const { return agent->transform().position(); }
    // Height is left out because the mesh surface may lie slightly above or below the floor it was
    // built from.
    float horizontalDistance(const glm::vec3& a, const glm::vec3& b) const {
        return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
    }
};

TEST_F(AgentTest, WalksRoundTheWallToItsDestinationAtItsSpeed) {
    ASSERT_TRUE(agent->setDestination(kGoal));
    const float pathLength = agent->remainingDistance();
    // From (-8, 0) to the wall's corner at (-0.5, 12) is about 14.2 m; twice that plus 1 m along
    // the wall's end gives some 29.3 m, against 16 m straight through.
    EXPECT_GT(pathLength, 28.0f);

    float arrivedAt = -1;
    // The cap of 1200 frames is 20 game seconds, so an agent that never arrives fails the ASSERT
    // below instead of looping forever.
    for (int frame = 0; frame < 60 * 20 && arrivedAt < 0; ++frame) {
        frames(1);
        ASSERT_FALSE(worldtest::insideWall(position())) << "frame " << frame;
        if (!agent->hasPath()) arrivedAt = float(engine::Time::time());
    }
    ASSERT_GE(arrivedAt, 0) << "never arrived";
    EXPECT_LT(horizontalDistance(position(), kGoal), 0.1f);
    // It walks on game time: no faster than its top speed, and not much slower with
    // the ramp up and the braking at the end.
    EXPECT_GE(arrivedAt, pathLength / agent->speed);
    EXPECT_LE(arrivedAt, pathLength / agent->speed + 1.5f);
    EXPECT_EQ(agent->velocity(), glm::vec3(0.0f));
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
}

TEST_F(AgentTest, StopsTheStoppingDistanceShortOfTheDestination) {
    agent->stoppingDistance = 2.0f;
    ASSERT_TRUE(agent->setDestination(kGoal));
    seconds(15);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_NEAR(horizontalDistance(position(), kGoal), 2.0f, 0.1f);
}

TEST_F(AgentTest, StandsStillWhileTimeScaleIsZeroAndWalksOnAfterwards) {
    ASSERT_TRUE(agent->setDestination(kGoal));
    seconds(1);
    const glm::vec3 paused = position();
    // The ticks still pass 1/60 s each; the zero scale is what has to hold the agent in place.
    engine::Time::setTimeScale(0);
    seconds(3);
    EXPECT_EQ(position(), paused);
    EXPECT_EQ(agent->velocity(), glm::vec3(0.0f));
    engine::Time::setTimeScale(1);
    seconds(1);
    EXPECT_GT(glm::distance(position(), paused), 1.0f);
}

TEST_F(AgentTest, AMaskAdmittingNoFloorNeverMoves) {
    // An empty mask and one with just the solid area's bit must act alike. Both rounds share one
    // agent, so the second relies on it still standing at kStart.
    for (int mask : {0, 1 << NavMesh::kNothingArea}) {
        agent->areaMask = mask;
        EXPECT_FALSE(agent->setDestination(kGoal)) << mask;
        seconds(3);
        EXPECT_EQ(position(), kStart) << mask;
        EXPECT_FALSE(agent->hasPath()) << mask;
    }
}

TEST_F(AgentTest, ClearingTheMaskMidWalkHaltsItAndRestoringItResumesTheWalk) {
    ASSERT_TRUE(agent->setDestination(kGoal));
    seconds(1);
    agent->areaMask = 1 << NavMesh::kNothingArea;
    // One frame lets the agent react to the new mask before its resting place is recorded. The
    // destination is not set again later, so it must outlive the halt.
    frames(1);
    const glm::vec3 halted = position();
    seconds(3);
    EXPECT_EQ(position(), halted);
    EXPECT_EQ(agent->velocity(), glm::vec3(0.0f));

    agent->areaMask = 1 << NavMesh::kWalkableArea;
    seconds(15);
    EXPECT_LT(horizontalDistance(position(), kGoal), 0.1f);
}

TEST_F(AgentTest, IsStoppedHoldsThePathUntilReleased) {
    ASSERT_TRUE(agent->setDestination(kGoal));
    seconds(1);
    agent->setIsStopped(true);
    // Read with no frame in between, so the stop must hold from the very next tick, without a
    // braking glide.
    const glm::vec3 held = position();
    seconds(2);
    EXPECT_EQ(position(), held);
    EXPECT_TRUE(agent->hasPath());
    agent->setIsStopped(false);
    seconds(15);
    EXPECT_LT(horizontalDistance(position(), kGoal), 0.1f);
}

TEST_F(AgentTest, ADestinationSetBeforeTheMeshExistsIsWalkedOnceItIsBuilt) {
    mesh().clear();
    // The call reports failure, yet the goal has to be remembered: no second setDestination
    // follows the build.
    EXPECT_FALSE(agent->setDestination(kGoal));
    seconds(1);
    EXPECT_EQ(position(), kStart);
    ASSERT_TRUE(mesh().build(worldtest::floorWithWall()));
    seconds(15);
    EXPECT_LT(horizontalDistance(position(), kGoal), 0.1f);
}

TEST_F(AgentTest, WarpLandsOnTheFloorAndDropsThePath) {
    ASSERT_TRUE(agent->setDestination(kGoal));
    EXPECT_TRUE(agent->warp({5, 1, 5}));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_NEAR(position().y, 0.0f, 0.25f);
    EXPECT_NEAR(position().x, 5.0f, 0.01f);
    // The floor ends at x = 20, 6 m short of this point. A refused warp must leave the agent where
    // the first one put it.
    EXPECT_FALSE(agent->warp({26, 0, 0})) << "no floor within reach";
    seconds(2);
    EXPECT_NEAR(position().x, 5.0f, 0.01f) << "a dropped path is not walked";
}

TEST_F(AgentTest, TurnsTowardItsHeadingNoFasterThanItsAngularSpeed) {
    agent->transform().setEulerAngles({0, 180, 0});  // facing away from the wall's end
    // With no acceleration the agent stays on the spot, so the direction to its goal remains +Z
    // while it turns.
    agent->acceleration = 0;
    ASSERT_TRUE(agent->setDestination({-8, 0, 10}));  // straight ahead along +Z
    frames(6);                                           // 0.1 s at 120 degrees/s
    const glm::vec3 f = agent->transform().forward();
    const float yaw = glm::degrees(std::atan2(f.x, f.z));
    // Six frames allow 12 of the 180 degrees, leaving 168. Both ways round are equally long, so
    // the sign is ignored.
    EXPECT_NEAR(std::abs(yaw), 168.0f, 1.0f);
}

}  // namespace

/*
 * Checks rotation conventions, world poses under parents, reparenting and lookAt. Rotations are
 * compared by the angle between them, because different Euler angles, and quaternions of opposite
 * sign, can describe the same one. Positions and directions are compared per component within a
 * tolerance. The expected numbers follow from +Z as forward, +Y as up and angles in degrees.
 */
#include <cmath>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "CoreFixture.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

// Angle between two rotations in degrees (q and -q are the same rotation). From the
// chord between them: acos of a dot product near 1 cannot resolve a hundredth of a degree
// in float.
float degreesBetween(const glm::quat& a, glm::quat b) {
    // Picks the sign of b that lies nearer to a; without this, equal rotations of opposite sign
    // would measure as 360 degrees apart.
    if (glm::dot(a, b) < 0.0f) b = -b;
    const glm::vec4 d(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w);
    // Unit quaternions stand half the rotation angle apart, so their chord is 2 sin(angle / 4),
    // solved here for the angle. For 90 degrees the chord is 0.765, half of it is 0.383, the
    // arcsine is 22.5 degrees, and four times that is 90. The min keeps rounding from pushing the
    // argument past 1, where asin gives NaN.
    return glm::degrees(4.0f * std::asin(std::min(1.0f, glm::length(d) / 2.0f)));
}

void expectNear(const glm::vec3& a, const glm::vec3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

class TransformTest : public coretest::CoreFixture {};

}  // namespace

TEST_F(TransformTest, EulerAnglesFollowTheAxesConvention) {
    struct Case {
        glm::vec3 euler;
        glm::vec3 forward, up;
    };
    const Case cases[] = {
        {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}},    // yaw right
        {{-90, 0, 0}, {0, 1, 0}, {0, 0, -1}},  // pitch up
        {{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}},   // roll
    };
    for (const Case& c : cases) {
        const glm::quat q = Transform::fromEuler(c.euler);
        // Two axes are enough: once forward and up are known, the rotation is fully determined.
        expectNear(q * glm::vec3(0, 0, 1), c.forward);
        expectNear(q * glm::vec3(0, 1, 0), c.up);
    }
}

TEST_F(TransformTest, EulerRoundTripKeepsTheRotation) {
    struct Case {
        glm::vec3 euler;
        bool canonical;  // already in the form toEuler gives back
    };
    const Case cases[] = {
        {{0, 0, 0}, true},
        {{30, 45, 60}, true},
        {{10, 350, 5}, true},
        {{-30, 0, 0}, false},      // comes back as 330
        {{45, 720, -45}, false},   // whole turns
        {{89.9f, 30, 10}, true},   // near the pole
        {{89.99f, 30, 10}, false},  // yaw and roll blur there; only the rotation counts
        {{270.1f, 200, 300}, true},
        {{90, 30, 0}, true},       // the poles: yaw and roll share one axis
        {{90, 30, 40}, false},
        {{-90, 30, 40}, false},
        {{180, 0, 0}, false},      // the same as (0, 180, 180)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << ", " << c.euler.y << ", " << c.euler.z);
        const glm::quat q = Transform::fromEuler(c.euler);
        const glm::vec3 back = Transform::toEuler(q);
        // Holds for all the cases, since converting back must give the same rotation even when the
        // angles come out different. The angles themselves are compared only for canonical input.
        EXPECT_LT(degreesBetween(Transform::fromEuler(back), q), 0.01f);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            // 360 itself is excluded, so a full turn has to come back as 0.
            EXPECT_LT(back[i], 360.0f);
        }
        if (c.canonical) expectNear(back, c.euler, 0.01f);
    }
}

TEST_F(TransformTest, WorldPoseComposesThroughParents) {
    GameObject* parent = make("Parent");
    parent->transform().setPosition({10, 0, 0});
    parent->transform().setEulerAngles({0, 90, 0});
    parent->transform().setLocalScale(glm::vec3(2.0f));
    GameObject* child = make("Child", parent);
    Transform& t = child->transform();
    t.setLocalPosition({1, 0, 0});
    t.setLocalEulerAngles({0, 90, 0});

    // The child's offset (1, 0, 0) is scaled to (2, 0, 0), turned by the parent's yaw of 90 to (0,
    // 0, -2), then added to (10, 0, 0). The two yaws add up to 180, which makes forward point
    // along -Z.
    expectNear(t.position(), {10, 0, -2});
    expectNear(t.eulerAngles(), {0, 180, 0}, 1e-3f);
    expectNear(t.forward(), {0, 0, -1});
    expectNear(t.lossyScale(), glm::vec3(2.0f));
    expectNear(parent->transform().inverseTransformPoint(t.position()), {1, 0, 0});

    t.setPosition({10, 4, 0});
    // The world offset from the parent is 4 upwards. Yaw leaves it alone and the parent's scale of
    // 2 halves it.
    expectNear(t.localPosition(), {0, 2, 0});
    t.setRotation(glm::quat(1, 0, 0, 0));
    // To face along the world axes under a parent turned by 90, the child needs a local yaw of
    // -90, reported as 270.
    expectNear(t.localEulerAngles(), {0, 270, 0}, 1e-3f);
    t.translate({0, 0, 2});
    // With no world rotation the child's axes match the world's, and the move is the full 2 units:
    // the parent's scale does not stretch it.
    expectNear(t.position(), {10, 4, 2});
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalOne) {
    for (bool worldStays : {true, false}) {
        SCOPED_TRACE(worldStays ? "world pose stays" : "local pose stays");
        GameObject* oldParent = make("Old");
        oldParent->transform().setPosition({0, 0, 5});
        GameObject* newParent = make("New");
        newParent->transform().setPosition({3, 1, 0});
        newParent->transform().setEulerAngles({0, -90, 0});
        newParent->transform().setLocalScale({2, 2, 2});
        GameObject* o = make("O", oldParent);
        o->transform().setLocalPosition({1, 0, 0});
        o->transform().setLocalEulerAngles({0, 30, 0});

        // Read before reparenting, as these are the values that one mode or the other has to
        // preserve.
        const glm::vec3 worldPos = o->transform().position();
        const glm::quat worldRot = o->transform().rotation();
        const glm::vec3 localPos = o->transform().localPosition();
        o->setParent(newParent, worldStays);
        EXPECT_EQ(o->parent(), newParent);
        if (worldStays) {
            expectNear(o->transform().position(), worldPos);
            EXPECT_LT(degreesBetween(o->transform().rotation(), worldRot), 0.01f);
            // The new parent is scaled by 2, so keeping a world scale of 1 means that the local
            // scale changed to 0.5.
            expectNear(o->transform().lossyScale(), glm::vec3(1.0f));
        } else {
            expectNear(o->transform().localPosition(), localPos);
        }
        o->setParent(nullptr, true);
        EXPECT_EQ(o->parent(), nullptr);
        // Detaching with the world pose kept must not move the object either, so it is still where
        // it began.
        if (worldStays) expectNear(o->transform().position(), worldPos);
    }
}

TEST_F(TransformTest, LookAtTurnsForwardTowardsTheTarget) {
    // None of these lies straight above or below the eye at (1, 1, 1), where the direction alone
    // would not settle which way is right. The last comes close: its direction is (-1, -11, 0).
    const glm::vec3 targets[] = {{0, 0, 10}, {5, 0, 0}, {-3, 4, -3}, {0, -10, 1}};
    GameObject* o = make("Eye");
    o->transform().setPosition({1, 1, 1});
    for (const glm::vec3& target : targets) {
        o->transform().lookAt(target);
        expectNear(o->transform().forward(), glm::normalize(target - glm::vec3(1, 1, 1)));
        // A level right axis means that the horizon stays level, however steep the view.
        EXPECT_NEAR(o->transform().right().y, 0.0f, 1e-5f) << "no roll";
    }
    const glm::quat before = o->transform().rotation();
    // The difference is a zero vector, which has no direction and would normalize to NaN. The call
    // must leave the rotation as it was.
    o->transform().lookAt({1, 1, 1});  // at itself: no direction to face
    EXPECT_LT(degreesBetween(o->transform().rotation(), before), 1e-3f);
}

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/core/Layers.h"
#include "engine/physics/CameraCollision.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {

// A camera that wants to stand 5 m behind its pivot (along -z), at the pivot's height
// unless a case says otherwise.
struct CameraCollisionTest : PhysicsTest {
    const glm::vec3 pivot{0.0f, 1.5f, 0.0f};
    const glm::vec3 behind{0.0f, 1.5f, -5.0f};
    CameraCollision boom;

    void SetUp() override { ground(); }
    static bool insideAnything(const glm::vec3& at, const Rigidbody* ignore) {
        for (Collider* c : Physics::overlapSphere(at, 0.01f, Physics::kAllLayers, QueryTriggers::Ignore)) {
            if (c->attachedRigidbody() != ignore) return true;
        }
        return false;
    }
};

}  // namespace

TEST_F(CameraCollisionTest, StopsBeforeWhatIsSolidAndInTheWay) {
    const float radius = boom.radius;
    struct Case {
        std::string name;
        glm::vec3 at, size;  // the obstacle (none when size is zero)
        glm::vec3 desired;
        float distance;      // expected distance from the pivot
        bool trigger = false;
        int layer = 0;
        float mass = 0.0f;           // a body
        bool ignoreIt = false;       // the followed body
    };
    const int human = Layers::nameToLayer("Human");
    const float wallFront = 2.9f;  // a wall 0.2 thick at z = -3
    const float beforeWall = wallFront - radius - 0.02f;
    const Case cases[] = {
        {"nothing in the way", {}, {}, behind, 5.0f},
        {"a wall between", {0, 1.5f, -3}, {6, 3, 0.2f}, behind, beforeWall},
        {"a wall beyond the camera", {0, 1.5f, -7}, {6, 3, 0.2f}, behind, 5.0f},
        {"a zone between", {0, 1.5f, -3}, {6, 3, 0.2f}, behind, 5.0f, true},
        {"a wall on a layer looked through", {0, 1.5f, -3}, {6, 3, 0.2f}, behind, 5.0f, false, human},
        {"another body between", {0, 1.5f, -3}, {6, 3, 0.2f}, behind, beforeWall, false, 0, 50.0f},
        {"the followed body between", {0, 1.5f, -3}, {6, 3, 0.2f}, behind, 5.0f, false, 0, 50.0f, true},
        // The pivot has nothing to measure from: the camera keeps to the rig.
        {"the pivot inside a solid", pivot, {1, 1, 1}, behind, 5.0f},
        // Closer than the radius: a thinner sphere still finds it.
        {"the pivot against a wall", {0, 1.5f, -0.35f}, {6, 3, 0.2f}, behind, 0.25f - 0.15f - 0.02f},
        // Up and behind, as a chase camera: it comes down and in under the slab.
        {"a roof over the way", {0, 3.0f, -5}, {6, 0.2f, 8}, {0, 4.5f, -5}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* thing = nullptr;
        if (c.size != glm::vec3(0.0f)) {
            thing = box("Obstacle", c.at, c.size, c.mass);
            thing->getComponent<BoxCollider>()->setIsTrigger(c.trigger);
            thing->setLayer(c.layer);
            if (Rigidbody* rb = thing->getComponent<Rigidbody>()) rb->setIsKinematic(true);
        }
        boom.solidLayers = {"Default", "BigBuildings"};
        boom.reset();
        steps(1);
        const Rigidbody* ignore = c.ignoreIt && thing ? thing->getComponent<Rigidbody>() : nullptr;
        const glm::vec3 cam = boom.resolve(pivot, c.desired, 0.02f, ignore);
        if (c.name == "a roof over the way") {
            // 2.9 is the slab's underside.
            EXPECT_LT(cam.y, 2.9f - radius + 0.01f);
            EXPECT_TRUE(boom.isPulledIn());
        } else {
            EXPECT_NEAR(glm::length(cam - pivot), c.distance, 0.01f);
            EXPECT_NEAR(cam.x, 0.0f, 1e-4f);
            EXPECT_NEAR(cam.y, pivot.y, 1e-4f);
            EXPECT_LE(cam.z, 0.0f);
        }
        EXPECT_FALSE(insideAnything(cam, ignore));
        if (thing) {
            destroy(thing);
            steps(1);
        }
    }
}

TEST_F(CameraCollisionTest, MovesInAtOnceAndEasesBackOut) {
    GameObject* wall = box("Wall", {0, 1.5f, -3}, {6, 3, 0.2f});
    auto* collider = wall->getComponent<BoxCollider>();
    collider->setEnabled(false);
    steps(1);
    auto distance = [&](glm::vec3 desired) { return glm::length(boom.resolve(pivot, desired, 0.02f) - pivot); };

    EXPECT_NEAR(distance(behind), 5.0f, 1e-4f);
    // While free it keeps to whatever the rig wants, without lagging behind.
    EXPECT_NEAR(distance({0, 1.5f, -6}), 6.0f, 1e-4f);
    EXPECT_FALSE(boom.isPulledIn());

    collider->setEnabled(true);
    steps(1);
    const float in = 2.9f - boom.radius - 0.02f;
    EXPECT_NEAR(distance(behind), in, 0.01f);  // the first frame the wall is there
    EXPECT_TRUE(boom.isPulledIn());

    collider->setEnabled(false);
    steps(1);
    const float first = distance(behind);
    EXPECT_GT(first, in + 0.01f);
    EXPECT_LT(first, in + 0.5f);
    float last = first;
    for (int i = 0; i < 30; ++i) {
        const float d = distance(behind);
        EXPECT_GT(d, last);  // steadily out, never past the wish
        EXPECT_LE(d, 5.0f);
        last = d;
    }
    for (int i = 0; i < 120; ++i) last = distance(behind);
    EXPECT_NEAR(last, 5.0f, 0.01f);

    // A cut stands clear at once; so does a rig that asks for no easing.
    collider->setEnabled(true);
    steps(1);
    distance(behind);
    collider->setEnabled(false);
    steps(1);
    boom.reset();
    EXPECT_NEAR(distance(behind), 5.0f, 1e-4f);
    collider->setEnabled(true);
    steps(1);
    distance(behind);
    collider->setEnabled(false);
    steps(1);
    boom.returnRate = 0.0f;
    EXPECT_NEAR(distance(behind), 5.0f, 1e-4f);
}

TEST_F(CameraCollisionTest, OffStaysWhereTheRigWantsAndUnknownLayersAreNamed) {
    box("Wall", {0, 1.5f, -3}, {6, 3, 0.2f});
    steps(1);
    boom.enabled = false;
    EXPECT_EQ(boom.resolve(pivot, behind, 0.02f), behind);

    boom.enabled = true;
    boom.solidLayers = {"Default", "Nowhere"};
    EXPECT_EQ(boom.layerMask(), 1u);
    EXPECT_LT(boom.resolve(pivot, behind, 0.02f).z, -2.0f);
}

TEST_F(CameraCollisionTest, RisesAsItIsPulledInButNotIntoACeiling) {
    boom.lift = 1.0f;
    steps(1);
    EXPECT_EQ(boom.resolve(pivot, behind, 0.02f), behind);  // free: no rise

    box("Wall", {0, 1.5f, -3}, {6, 3, 0.2f});
    steps(1);
    boom.reset();
    const glm::vec3 in = boom.resolve(pivot, behind, 0.02f);
    const float lost = boom.pulledIn() / 5.0f;  // the share of the distance lost
    EXPECT_NEAR(in.z, -(2.9f - boom.radius - 0.02f), 0.01f);
    EXPECT_NEAR(in.y, pivot.y + boom.lift * lost, 0.01f);

    // A low ceiling just over the boom: the camera rises only as far as it fits.
    box("Ceiling", {0, 2.1f, -2}, {6, 0.2f, 6});
    steps(1);
    boom.reset();
    const glm::vec3 low = boom.resolve(pivot, behind, 0.02f);
    EXPECT_GT(low.y, pivot.y);
    EXPECT_LE(low.y, 2.0f - boom.radius);
    EXPECT_FALSE(insideAnything(low, nullptr));
}

/*
 * Checks the scene queries (raycast, linecast, raycastAll, sphereCast and overlapSphere) against a
 * small row of colliders whose distances can be worked out by hand. Most tests use the QueryTest
 * scene and compare names of the objects found, with a miss read as an empty name. Queries see new
 * colliders without a step, but a collider moved through its transform is found at its new place
 * after Physics::syncTransforms. The last two tests build their own scenes for one-sided meshes
 * and for bodies whose parts lie on different layers.
 */
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/core/Layers.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {

const int kBuildings = Layers::nameToLayer("BigBuildings");
const int kHumanLayer = Layers::nameToLayer("Human");
const uint32_t kAll = Physics::kAllLayers;

// Along +z from (0, 1, 0): a trigger zone (front at 1.5), a building wall (front at 4.5),
// a kinematic ball on the Human layer (front at 7.5). A ground lies below.
struct QueryTest : PhysicsTest {
    GameObject* zone = nullptr;
    GameObject* wall = nullptr;
    GameObject* ball = nullptr;
    // Runs no step, so the queries also depend on new colliders being visible at once. The order
    // of creation matters too: OverlapSphereFindsWhatItTouches compares its results as an ordered
    // list.
    void SetUp() override {
        ground();
        zone = trigger("Zone", {0, 1, 2}, {1, 1, 1});
        wall = box("Wall", {0, 1, 5}, {2, 2, 1});
        wall->setLayer(kBuildings);
        ball = sphere("Ball", {0, 1, 8}, 0.5f, 1.0f);
        // Kinematic, so it stays at y = 1 in tests that step, while still giving hits a Rigidbody
        // to report.
        ball->getComponent<Rigidbody>()->setIsKinematic(true);
        ball->setLayer(kHumanLayer);
    }
    static std::string nameOf(const std::optional<RaycastHit>& h) {
        return h ? h->collider->gameObject()->name() : "";
    }
};

}  // namespace

TEST_F(QueryTest, RaycastReturnsTheFirstHitItMaySee) {
    struct Case {
        uint32_t mask;
        QueryTriggers triggers;
        float maxDistance;
        std::string hit;
        float distance;
    };
    // Masks hold one bit per layer. Clearing the wall's bit lets the ray go on to the ball at 8 -
    // 0.5 = 7.5, and a limit of 7 stops just short of it. The last row keeps layer 0 alone, where
    // the zone is, having been given no other.
    const Case cases[] = {
        {kAll, QueryTriggers::Collide, Physics::kInfinity, "Zone", 1.5f},
        {kAll, QueryTriggers::Ignore, Physics::kInfinity, "Wall", 4.5f},
        {kAll & ~(1u << kBuildings), QueryTriggers::Ignore, Physics::kInfinity, "Ball", 7.5f},
        {1u << kHumanLayer, QueryTriggers::Collide, 7.0f, "", 0.0f},
        {kAll, QueryTriggers::Ignore, 4.0f, "", 0.0f},
        {1u << 0, QueryTriggers::Collide, Physics::kInfinity, "Zone", 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hit + " at " + std::to_string(c.distance));
        auto h = Physics::raycast({0, 1, 0}, {0, 0, 1}, c.maxDistance, c.mask, c.triggers);
        EXPECT_EQ(nameOf(h), c.hit);
        if (h) {
            EXPECT_NEAR(h->distance, c.distance, 1e-3f);
        }
    }
    auto h = Physics::raycast({0, 1, 0}, {0, 0, 2}, 100.0f, kAll, QueryTriggers::Ignore);  // direction need not be unit
    ASSERT_TRUE(h);
    EXPECT_NEAR(h->point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(h->normal.z, -1.0f, 1e-4f);
    // The wall was made without mass and so has no Rigidbody; the ball below has one.
    EXPECT_EQ(h->rigidbody, nullptr);
    auto b = Physics::raycast({0, 1, 0}, {0, 0, 1}, 100.0f, 1u << kHumanLayer);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->rigidbody, ball->getComponent<Rigidbody>());
}

TEST_F(QueryTest, DefaultTriggerChoiceFollowsTheGlobalSwitch) {
    EXPECT_EQ(nameOf(Physics::raycast({0, 1, 0}, {0, 0, 1})), "Zone");
    // The switch governs calls that leave the trigger choice out. An explicit
    // QueryTriggers::Collide still finds the zone while it is off.
    Physics::setQueriesHitTriggers(false);
    EXPECT_EQ(nameOf(Physics::raycast({0, 1, 0}, {0, 0, 1})), "Wall");
    EXPECT_EQ(nameOf(Physics::raycast({0, 1, 0}, {0, 0, 1}, 100.0f, kAll, QueryTriggers::Collide)), "Zone");
}

TEST_F(QueryTest, LinecastEndsAtItsEndPoint) {
    // Ending at z = 4, the line stops half a metre before the wall's front but has already crossed
    // the zone's at 1.5.
    EXPECT_EQ(nameOf(Physics::linecast({0, 1, 0}, {0, 1, 4}, kAll, QueryTriggers::Ignore)), "");
    EXPECT_EQ(nameOf(Physics::linecast({0, 1, 0}, {0, 1, 4}, kAll, QueryTriggers::Collide)), "Zone");
    EXPECT_EQ(nameOf(Physics::linecast({0, 1, 9}, {0, 1, 0}, kAll, QueryTriggers::Ignore)), "Ball");
    // A line of no length has no direction and must give a miss.
    EXPECT_EQ(nameOf(Physics::linecast({0, 1, 0}, {0, 1, 0})), "");
}

TEST_F(QueryTest, RaycastAllListsEveryColliderNearestFirst) {
    auto hits = Physics::raycastAll({0, 1, 0}, {0, 0, 1}, 100.0f, kAll, QueryTriggers::Collide);
    std::vector<std::string> names;
    for (auto& h : hits) names.push_back(h.collider->gameObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Zone", "Wall", "Ball"}));
}

TEST_F(QueryTest, RaysLeaveTheColliderTheyStartIn) {
    // Starts at the wall's centre, so the wall itself is not reported and the ball beyond it is.
    // The next ray does the same from inside the ball, looking back.
    EXPECT_EQ(nameOf(Physics::raycast({0, 1, 5}, {0, 0, 1}, 100.0f, kAll, QueryTriggers::Ignore)), "Ball");
    EXPECT_EQ(nameOf(Physics::raycast({0, 1, 8}, {0, 0, -1}, 100.0f, kAll, QueryTriggers::Ignore)), "Wall");
    // A body can also be skipped by name: looking past oneself.
    EXPECT_EQ(nameOf(world().raycast({0, 1, 10}, {0, 0, -1}, 100.0f, kAll, QueryTriggers::Ignore,
                                     ball->getComponent<Rigidbody>())),
              "Wall");
}

TEST_F(QueryTest, SphereCastStopsAtTheFirstSurfaceItTouches) {
    // Starting in the ground: that overlap is not a hit.
    auto h = Physics::sphereCast({0, 0.4f, 0}, 0.5f, {0, 0, 1}, 100.0f, kAll, QueryTriggers::Ignore);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->collider->gameObject(), wall);
    // The distance is how far the sphere's centre travels: the wall's front at 4.5 less the radius
    // of 0.5.
    EXPECT_NEAR(h->distance, 4.0f, 0.02f);
    EXPECT_NEAR(h->normal.z, -1.0f, 1e-3f);
    // At height 3 the sphere's underside is at 2.5, clear of the wall's top at 2.
    EXPECT_FALSE(Physics::sphereCast({0, 3, 0}, 0.5f, {0, 0, 1}, 100.0f, kAll, QueryTriggers::Ignore));
}

TEST_F(QueryTest, SphereCastFindsTheNearestOfWhatItGrazesOrMeets) {
    // A row of posts along +x at z = 20, and a body that has just moved on a step.
    for (int i = 1; i <= 8; ++i) box("Post " + std::to_string(i), {3.0f * float(i), 1, 20}, {0.4f, 2, 0.4f});
    GameObject* crate = box("Crate", {-10, 1, 30}, {1, 1, 1}, 1.0f);
    steps(1);
    // At 100 m/s one step of 0.02 s carries the crate 2 m, from z = 30 to 28. The last case looks
    // for it there, so a query using its earlier place would miss.
    crate->getComponent<Rigidbody>()->setVelocity({0, 0, -100});
    steps(1);
    struct Case {
        const char* what;
        glm::vec3 from, dir;
        float radius;
        const char* hit;
        float distance;
    };
    // Grazing distances follow from Pythagoras. At x = 1.4 the centre passes 0.4 outside the
    // wall's edge at 1, so contact comes sqrt(0.25 - 0.16) = 0.3 before the front: 4.5 - 0.3 =
    // 4.2. At x = 1.6 the gap of 0.6 exceeds the radius. Past the ball, an offset of 0.9 against
    // joined radii of 1 leaves sqrt(0.19). Post 8 is at x = 24, so from 40 the path is 40 - 24 -
    // 0.2 - 0.5 = 15.3.
    const Case cases[] = {
        {"the wall, its edge grazed", {1.4f, 1, 0}, {0, 0, 1}, 0.5f, "Wall", 4.2f},
        {"past the wall's edge", {1.6f, 1, 0}, {0, 0, 1}, 0.5f, "", 0.0f},
        {"the ball from behind", {0, 1, 12}, {0, 0, -1}, 0.5f, "Ball", 3.0f},
        {"the ball grazed", {-5, 1, 8.9f}, {1, 0, 0}, 0.5f, "Ball", 5.0f - std::sqrt(0.19f)},
        {"the first post of a row", {0, 1, 20}, {1, 0, 0}, 0.5f, "Post 1", 2.3f},
        {"the last post, from beyond the row", {40, 1, 20}, {-1, 0, 0}, 0.5f, "Post 8", 15.3f},
        {"the moving crate where it is", {-15, 1, 28.0f}, {1, 0, 0}, 0.5f, "Crate", 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto h = Physics::sphereCast(c.from, c.radius, c.dir, 100.0f, kAll, QueryTriggers::Ignore);
        EXPECT_EQ(nameOf(h), c.hit);
        if (h) {
            EXPECT_NEAR(h->distance, c.distance, 0.05f);  // a box's edges are rounded by its margin
        }
    }
}

TEST_F(QueryTest, OverlapSphereFindsWhatItTouches) {
    struct Case {
        glm::vec3 center;
        float radius;
        uint32_t mask;
        QueryTriggers triggers;
        std::vector<std::string> found;
    };
    // The centre is 1 m above the ground and 2.5 m from the wall, so radius 0.6 reaches neither
    // and radius 3 reaches both. The ball's surface, 5.5 m away, stays out of reach.
    const Case cases[] = {
        {{0, 1, 2}, 0.6f, kAll, QueryTriggers::Collide, {"Zone"}},
        {{0, 1, 2}, 0.6f, kAll, QueryTriggers::Ignore, {}},
        {{0, 1, 2}, 3.0f, kAll, QueryTriggers::Collide, {"Ground", "Zone", "Wall"}},
        {{0, 1, 2}, 3.0f, 1u << kBuildings, QueryTriggers::Collide, {"Wall"}},
        {{0, 1, 8}, 0.2f, kAll, QueryTriggers::Ignore, {"Ball"}},  // wholly inside
        {{0, 5, 2}, 0.5f, kAll, QueryTriggers::Collide, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        std::vector<std::string> names;
        for (Collider* col : Physics::overlapSphere(c.center, c.radius, c.mask, c.triggers)) {
            names.push_back(col->gameObject()->name());
        }
        EXPECT_EQ(names, c.found);
    }
}

TEST_F(QueryTest, NewCollidersAreSeenAtOnceMovedOnesAfterASync) {
    // Whether the collider or an object above it moved, and however many syncs before
    // found nothing moving.
    GameObject* stand = GameObject::create("Stand");
    GameObject* post = box("Post", {0, 1, 3}, {0.2f, 2, 0.2f});
    // Keeps the post where it stands in the world, so the first look ahead still finds it.
    post->setParent(stand, true);
    const auto ahead = [] { return nameOf(Physics::raycast({0, 1, 0}, {0, 0, 1}, 100.0f, kAll, QueryTriggers::Ignore)); };
    EXPECT_EQ(ahead(), "Post");
    struct Step {
        const char* what;
        std::function<void()> change;
        const char* seen;
    };
    // The steps build on each other. With the post at x = 5, moving the stand by -5 puts it back
    // on the ray at x = 0. Turning the stand 90 degrees then swings it round to (-2, 1, -5), off
    // the ray and behind its start, where it stays once detached.
    const Step steps[] = {
        {"the post moves aside", [&] { post->transform().setPosition({5, 1, 3}); }, "Wall"},
        {"its stand brings it back", [&] { stand->transform().setPosition({-5, 0, 0}); }, "Post"},
        {"the stand turns it away", [&] { stand->transform().setEulerAngles({0, 90, 0}); }, "Wall"},
        {"it leaves the stand where it is", [&] { post->setParent(nullptr, true); }, "Wall"},
        {"the stand moves without it", [&] { stand->transform().setPosition({0, 0, 0}); }, "Wall"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // No frame is ticked in this test, so these calls alone carry transform changes to the
        // queries. The syncs before the change must not make a later move go unnoticed.
        Physics::syncTransforms();
        Physics::syncTransforms();
        s.change();
        Physics::syncTransforms();
        EXPECT_EQ(ahead(), s.seen);
    }
}

TEST_F(PhysicsTest, MeshTrianglesAreHitFromTheFrontOnly) {
    GameObject* floor = GameObject::create("Floor");
    floor->transform().setPosition({0, 3, 0});
    floor->addComponent<MeshCollider>()->setMesh("Plane");
    auto down = Physics::raycast({1, 10, 1}, {0, -1, 0});
    ASSERT_TRUE(down);
    EXPECT_NEAR(down->point.y, 3.0f, 1e-4f);
    EXPECT_NEAR(down->normal.y, 1.0f, 1e-4f);
    // From below, the ray meets the back of the triangles and passes through. This scene has no
    // other collider to stop it.
    EXPECT_FALSE(Physics::raycast({1, 0, 1}, {0, 1, 0}));
    EXPECT_FALSE(Physics::raycast({6, 10, 1}, {0, -1, 0}));  // past the plane's 5 m edge

    // And a dropped ball lands on it.
    GameObject* ball = sphere("Ball", {0, 5, 0}, 0.5f, 1.0f);
    steps(100);
    EXPECT_NEAR(ball->transform().position().y, 3.5f, 0.02f);
}

TEST_F(PhysicsTest, RaysSeeEachPartOfABodyByItsOwnLayer) {
    GameObject* body = GameObject::create("Body");
    body->addComponent<Rigidbody>()->setIsKinematic(true);
    box("Near", {0, 0, 2}, {1, 1, 1}, 0.0f, body)->setLayer(kHumanLayer);
    box("Far", {0, 0, 4}, {1, 1, 1}, 0.0f, body);
    // Drops the near part's layer from the mask. The far part shares its body but must still be
    // found, and the hit names the parent's Rigidbody because the part has none of its own.
    auto h = Physics::raycast({0, 0, 0}, {0, 0, 1}, 100.0f, ~(1u << kHumanLayer));
    ASSERT_TRUE(h);
    EXPECT_EQ(h->collider->gameObject()->name(), "Far");
    EXPECT_EQ(h->rigidbody, body->getComponent<Rigidbody>());
}

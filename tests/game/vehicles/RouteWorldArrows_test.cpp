#include "RidesFixture.h"
#include "engine/scene3d/LineRenderer.h"
#include "engine/world/minimap/MinimapRoute.h"
#include "engine/world/nav/RoadNetwork.h"
#include "game/vehicles/RouteWorldArrows.h"

using namespace ridestest;

namespace {
class RouteArrowsTest : public RidesTest {
protected:
    void SetUp() override {
        engine::GameObject* o = engine::GameObject::create("Route");
        route = o->addComponent<engine::MinimapRoute>();
        // Sharing one object is the only link the fixture makes between the arrows and the route.
        arrows = o->addComponent<game::RouteWorldArrows>();
        steps(1);
    }
    engine::MinimapRoute* route = nullptr;
    game::RouteWorldArrows* arrows = nullptr;
};
}  // namespace

TEST_F(RouteArrowsTest, ARouteOfOnePointDrawsNothing) {
    // A line needs two points, so no point and a single point both give an empty strip.
    EXPECT_TRUE(arrows->stripFor({}).empty());
    EXPECT_TRUE(arrows->stripFor({{1, 2, 3}}).empty());
}

// Points are dropped onto whatever solid lies below (never a zone) and lifted 0.15 m;
// a point with nothing below keeps its height.
TEST_F(RouteArrowsTest, ARouteHugsTheGroundBelowIt) {
    // The tops lie at -0.5 + 0.5 = 0 for the ground and 1.5 + 0.5 = 2 for the ramp, which gives
    // 0.15 and 2.15 with the lift. The third point, at x = 100, is past the ground's edge at 20
    // and stays at 4 + 0.15.
    block("Ground", {0, -0.5f, 0}, {40, 1, 40});
    block("Ramp", {0, 1.5f, 10}, {4, 1, 4});
    block("Zone", {0, 3, 0}, {4, 2, 4})->getComponent<engine::BoxCollider>()->setIsTrigger(true);
    steps(1);
    const auto strip = arrows->stripFor({{0, 4, 0}, {0, 4, 10}, {100, 4, 0}});
    ASSERT_EQ(strip.size(), 3u);
    EXPECT_NEAR(strip[0].y, 0.15f, 1e-3f);
    EXPECT_NEAR(strip[1].y, 2.15f, 1e-3f);
    EXPECT_NEAR(strip[2].y, 4.15f, 1e-3f);
    EXPECT_FLOAT_EQ(strip[1].z, 10.0f);

    // With projection off the lift still applies, so the same first point now gives 4.15 although
    // ground lies below it.
    arrows->projectToGround = false;
    EXPECT_NEAR(arrows->stripFor({{0, 4, 0}, {0, 4, 10}})[0].y, 4.15f, 1e-3f);
}

TEST_F(RouteArrowsTest, TheStripExistsWithTheRouteAndShowsAndCrawlsOnlyWhileItIs) {
    engine::LineRenderer* line = arrows->groundLine.get();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->gameObject()->name(), "World Route Arrows");
    steps(1);
    EXPECT_FALSE(line->enabled()) << "hidden while no route is shown";
    // The offset must hold still over ten frames while hidden, and must differ after a single
    // frame once the route is shown.
    const float still = arrows->textureOffset();
    steps(10);
    EXPECT_FLOAT_EQ(arrows->textureOffset(), still);

    route->startComputingAndShowing();
    steps(1);
    EXPECT_TRUE(line->enabled());
    const float before = arrows->textureOffset();
    steps(1);
    EXPECT_NE(arrows->textureOffset(), before);
    // The offset stays between 0 and 1, however long the strip crawls.
    EXPECT_GE(arrows->textureOffset(), 0.0f);
    EXPECT_LE(arrows->textureOffset(), 1.0f);
    // Without roads the route has no points, so the strip is empty rather than stale.
    EXPECT_EQ(line->positionCount(), 0);

    route->stopAndHide();
    steps(1);
    EXPECT_FALSE(line->enabled());
}

// A route computed from (0, 0, 0) whose nearest intersection lies behind the start, at
// (0, 0, -10), then runs north past it to (0, 0, 30) and turns east to (20, 0, 30).
TEST_F(RouteArrowsTest, TheStripBeginsAheadOfWhereTheStartIsNow) {
    const std::vector<glm::vec3> strip = {{0, 0, 0}, {0, 0, -10}, {0, 0, 30}, {20, 0, 30}};
    struct Case {
        const char* what;
        glm::vec3 from;
        float lead;
        size_t points;    // of the strip drawn
        glm::vec3 first;  // its first point
    };
    const Case cases[] = {
        {"at the computed start, the leg back to the intersection is passed over", {0, 0, 0}, 4, 3, {0, 0, 4}},
        {"beside the road, within the distance that still counts as on it", {3, 0, 12}, 4, 3, {0, 0, 16}},
        {"near a corner, the leg it is on; the lead runs on round the corner", {0, 0, 28}, 6, 2, {4, 0, 30}},
        {"no lead: the start's own place on the strip", {0, 0, 20}, 0, 3, {0, 0, 20}},
        {"past the end, nothing", {20, 0, 30}, 4, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto out = game::RouteWorldArrows::aheadOf(strip, c.from, c.lead);
        ASSERT_EQ(out.size(), c.points);
        if (out.empty()) continue;
        EXPECT_NEAR(glm::distance(out.front(), c.first), 0.0f, 1e-4f);
        EXPECT_EQ(out.back(), strip.back());
    }
}

// The strip follows its start as it moves along the route, without the route being
// computed again; without a lead it is the whole route.
TEST_F(RouteArrowsTest, TheDrawnStripFollowsTheRoutesStart) {
    // One straight road, its ends at z -10 and z 100.
    auto* roads = engine::GameObject::create("Roads")->addComponent<engine::RoadNetwork>();
    roads->nodes = {{0, 0, -10}, {0, 0, 100}};
    roads->edges.push_back({0, 1, 7, true});
    roads->rebuild();
    engine::GameObject* start = engine::GameObject::create("Start");
    engine::GameObject* end = engine::GameObject::create("End");
    end->transform().setPosition({0, 0, 98});
    route->setStart(start);
    route->setDestination(end);
    arrows->projectToGround = false;
    arrows->leadDistance = 3.0f;
    route->startComputingAndShowing();
    steps(1);
    const engine::LineRenderer* line = arrows->groundLine.get();
    ASSERT_GE(route->pointCount(), 2);
    ASSERT_GE(line->positionCount(), 2);
    EXPECT_NEAR(line->positions[0].z, 3.0f, 1e-3f);

    start->transform().setPosition({1, 0, 40});
    steps(1);
    EXPECT_EQ(route->points().front(), glm::vec3(0, 0, 0)) << "the route itself is not computed again";
    ASSERT_GE(line->positionCount(), 2);
    EXPECT_NEAR(line->positions[0].z, 43.0f, 1e-3f);

    arrows->leadDistance = 0.0f;
    arrows->RefreshLine();
    ASSERT_EQ(line->positionCount(), route->pointCount()) << "no lead, the whole route";
    EXPECT_EQ(line->positions[0].z, 0.0f);
}

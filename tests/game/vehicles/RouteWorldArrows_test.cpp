/*
 * Checks the strip of arrows drawn in the world along the minimap route. stripFor turns route
 * points into line points and is tested directly with blocks as ground. The other test switches
 * the route on and off and watches, frame by frame, whether the line shows and its texture moves.
 */
#include "RidesFixture.h"
#include "engine/scene3d/LineRenderer.h"
#include "engine/world/minimap/MinimapRoute.h"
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

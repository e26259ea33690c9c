/*
 * Builds navigation meshes from simple boxes and checks the area table, nearest-point sampling,
 * path finding and rebuilding. Geometry tagged with area indices goes into build(), after which
 * samplePosition() and findPath() answer for the areas a bit mask admits. Areas have to be defined
 * before a build that uses them, and a build that fails must leave the earlier mesh answering. The
 * generation number ties this together: it rises on a successful build and on clear(), so that
 * holders of old paths can tell that they are stale.
 */
#include "engine/world/nav/NavMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include <glm/geometric.hpp>

#include "engine/world/nav/NavGeometry.h"
#include "engine/world/WorldTestSupport.h"

using engine::NavGeometry;
using engine::NavMesh;

namespace {

// The fixture owns its Runtime, and gtest makes a new fixture for each test, so no mesh or area
// carries over from one test to the next.
struct NavMeshTest : worldtest::WorldTest {};

// Turns an area index into its place in a query mask: area 2 becomes 4, and masks for several
// areas can be joined with a bitwise or.
constexpr int bit(int area) { return 1 << area; }

TEST(NavMeshAreas, NamesResolveToTheirIndexAndUnknownNamesToMinusOne) {
    NavMesh mesh;
    const int road = mesh.defineArea("Road", 2.0f);
    // Walkable and Nothing already hold 0 and 1, so the first area defined gets 2.
    EXPECT_EQ(road, 2);
    // Names match exactly, case included, so "walkable" is as unknown as "Jump".
    const struct {
        const char* name;
        int expected;
    } cases[] = {
        {"Walkable", 0}, {"Nothing", 1}, {"Road", 2}, {"walkable", -1}, {"Jump", -1}, {"", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(mesh.areaFromName(c.name), c.expected) << c.name;
}

TEST(NavMeshAreas, DefiningRejectsSolidNamesBadCostsAndAFullTable) {
    NavMesh mesh;
    // The solid area's name cannot be taken over, and the costs 0.5 and NaN are turned down
    // without using up an index for "Mud".
    EXPECT_EQ(mesh.defineArea("Nothing"), -1);
    EXPECT_EQ(mesh.defineArea("Mud", 0.5f), -1);
    EXPECT_EQ(mesh.defineArea("Mud", std::numeric_limits<float>::quiet_NaN()), -1);
    EXPECT_EQ(mesh.defineArea(""), -1);
    const int mud = mesh.defineArea("Mud", 3.0f);
    EXPECT_EQ(mesh.defineArea("Mud", 5.0f), mud) << "redefining keeps the index";
    EXPECT_FLOAT_EQ(mesh.areaCost(mud), 5.0f);
    // Walkable, Nothing and Mud are in the table already, so kMaxAreas further attempts are sure
    // to fill it; the refusals near the end of the loop are expected and ignored.
    for (int i = 0; i < NavMesh::kMaxAreas; ++i) mesh.defineArea("Area" + std::to_string(i));
    EXPECT_EQ(mesh.defineArea("OneTooMany"), -1);
    EXPECT_EQ(mesh.areaFromName("Mud"), mud);
}

// West half plain floor, east half "Road" floor, and a 4 m square pillar in the west.
struct SampleTest : worldtest::WorldTest {
    int road = -1;
    void SetUp() override {
        // The area comes first because build() refuses geometry that names an undefined one.
        road = mesh().defineArea("Road", 2.0f);
        NavGeometry g;
        // addBox takes a centre and full sizes: this floor covers x from -20 to 0 and z from -20
        // to 20, and meets the road at x = 0. A height of 0 makes it a flat sheet.
        g.addBox({-10, 0, 0}, {20, 0, 40}, NavMesh::kWalkableArea);
        g.addBox({10, 0, 0}, {20, 0, 40}, road);
        // Raised by half its height to stand on the floor, the pillar fills x from -12 to -8 and z
        // from -2 to 2.
        g.addBox({-10, 1.5f, 0}, {4, 3, 4}, NavMesh::kNothingArea);
        std::string error;
        // A fatal failure in SetUp keeps gtest from running the test body, so no query runs on a
        // mesh that was not built.
        ASSERT_TRUE(mesh().build(g, {}, &error)) << error;
    }
};

TEST_F(SampleTest, FindsTheNearestFloorWithinTheRadiusOnAdmittedAreasOnly) {
    const int all = NavMesh::kAllAreas;
    const int walk = bit(NavMesh::kWalkableArea);
    const int roadOnly = bit(road);
    // The distance bounds follow from the layout. From the pillar's centre its side is 2 m away
    // and the mesh keeps a margin from solid edges, hence 2.2 to 3.2. From x = 25 the floor's end
    // at x = 20 is 5 m off, plus the margin. From the road at x = 10 the plain floor starts 10 m
    // away with no margin, as the two floors join.
    const struct {
        const char* what;
        glm::vec3 point;
        float radius;
        int mask;
        bool hit;
        float minDistance, maxDistance;  // of the hit from the point
    } cases[] = {
        {"on the floor", {-5, 0, 5}, 1, all, true, 0, 0.25f},
        {"above the floor, in reach", {-5, 1.5f, 5}, 2, all, true, 1.25f, 1.75f},
        {"above the floor, out of reach", {-5, 3, 5}, 2, all, false, 0, 0},
        {"inside the pillar, edge out of reach", {-10, 0, 0}, 1.5f, all, false, 0, 0},
        {"inside the pillar, edge in reach", {-10, 0, 0}, 4, all, true, 2.2f, 3.2f},
        {"beyond the floor's end, out of reach", {25, 0, 0}, 3, all, false, 0, 0},
        {"beyond the floor's end, in reach", {25, 0, 0}, 7, all, true, 5.2f, 6.2f},
        {"on road, road admitted", {10, 0, 0}, 1, roadOnly, true, 0, 0.25f},
        {"on road, only plain floor admitted, near", {10, 0, 0}, 1, walk, false, 0, 0},
        {"on road, only plain floor admitted, far", {10, 0, 0}, 12, walk, true, 9.5f, 10.5f},
        {"only the solid area admitted", {-5, 0, 5}, 100, bit(NavMesh::kNothingArea), false, 0, 0},
        {"no area admitted", {-5, 0, 5}, 100, 0, false, 0, 0},
    };
    for (const auto& c : cases) {
        const std::optional<glm::vec3> hit = mesh().samplePosition(c.point, c.radius, c.mask);
        ASSERT_EQ(hit.has_value(), c.hit) << c.what;
        // For a case that expects a miss the bounds are only filler.
        if (!hit) continue;
        const float d = glm::distance(*hit, c.point);
        EXPECT_GE(d, c.minDistance) << c.what;
        EXPECT_LE(d, c.maxDistance) << c.what;
        // Height counts towards the radius too: a point 3 m above the floor is out of reach at
        // radius 2, while one 1.5 m above it is not.
        EXPECT_LE(d, c.radius) << c.what;
    }
}

TEST_F(SampleTest, PlainFloorHitFromTheRoadLiesOnThePlainSide) {
    const std::optional<glm::vec3> hit = mesh().samplePosition({10, 0, 0}, 12, bit(NavMesh::kWalkableArea));
    ASSERT_TRUE(hit);
    // A distance of about 10 m alone could also be met by a point on the road; the side of the x =
    // 0 border shows that the mask was kept to.
    EXPECT_LE(hit->x, 0.05f);
}

TEST_F(SampleTest, UnusableInputFindsNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Non-finite points and negative or NaN radii give an empty result, not a failure; an infinite
    // radius, by contrast, is a valid request.
    EXPECT_FALSE(mesh().samplePosition({nan, 0, 0}, 5, NavMesh::kAllAreas));
    EXPECT_FALSE(mesh().samplePosition({inf, 0, 0}, 5, NavMesh::kAllAreas));
    EXPECT_FALSE(mesh().samplePosition({-5, 0, 5}, -1, NavMesh::kAllAreas));
    EXPECT_FALSE(mesh().samplePosition({-5, 0, 5}, nan, NavMesh::kAllAreas));
    // A point far from everything with an endless radius still answers, and quickly.
    const std::optional<glm::vec3> far = mesh().samplePosition({1e6f, 0, 1e6f}, inf, NavMesh::kAllAreas);
    ASSERT_TRUE(far);
    // The floor ends at x = 20, so the nearest point lies just inside that edge by the mesh's
    // margin.
    EXPECT_GT(far->x, 19.0f);
    // An endless radius over areas no polygon carries ends with nothing found.
    EXPECT_FALSE(mesh().samplePosition({0, 0, 0}, inf, bit(NavMesh::kNothingArea)));
}

TEST_F(NavMeshTest, QueriesOnAMeshNeverBuiltFindNothing) {
    EXPECT_FALSE(mesh().isBuilt());
    EXPECT_FALSE(mesh().samplePosition({0, 0, 0}, 100, NavMesh::kAllAreas));
    // Not found at all, which differs from a partial path: there is no mesh on which to start.
    EXPECT_FALSE(mesh().findPath({0, 0, 0}, {1, 0, 1}, NavMesh::kAllAreas).found());
}

TEST_F(NavMeshTest, PathGoesRoundTheWallNotThroughIt) {
    ASSERT_TRUE(mesh().build(worldtest::floorWithWall()));
    const engine::NavPath path = mesh().findPath({-8, 0, 0}, {8, 0, 0}, NavMesh::kAllAreas);
    ASSERT_EQ(path.status, engine::NavPath::Status::Complete);
    // Start, at least one turn at the wall's end, and the goal.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(path.corners.front().x, -8, 0.1f);
    EXPECT_NEAR(path.corners.back().x, 8, 0.1f);
    // The shortest way round runs from (-8, 0) to the wall's corner at (-0.5, 12), about 14.15 m,
    // then 1 m along its end and 14.15 m back, some 29.3 m in all before any clearance is added.
    EXPECT_GT(path.length(), 28.0f);  // straight through would be 16 m
    for (size_t i = 1; i < path.corners.size(); ++i) {
        // Corners outside the wall do not prove that the line between them is, so each segment is
        // sampled. A hundredth of even a 16 m segment is 0.16 m, well under the wall's 1 m
        // thickness.
        for (float t = 0; t <= 1.0f; t += 0.01f) {
            const glm::vec3 p = glm::mix(path.corners[i - 1], path.corners[i], t);
            ASSERT_FALSE(worldtest::insideWall(p)) << "segment " << i << " at t=" << t;
        }
    }
}

TEST_F(NavMeshTest, PathToAnIslandIsPartialAndEndsAtTheNearestReachablePoint) {
    NavGeometry g;
    g.addBox({0, 0, 0}, {20, 0, 20}, NavMesh::kWalkableArea);
    g.addBox({30, 0, 0}, {10, 0, 10}, NavMesh::kWalkableArea);  // 15 m away across a gap
    ASSERT_TRUE(mesh().build(g));
    const engine::NavPath path = mesh().findPath({0, 0, 0}, {30, 0, 0}, NavMesh::kAllAreas);
    ASSERT_EQ(path.status, engine::NavPath::Status::Partial);
    // The first floor ends at x = 10, and the path stops short of that edge by the mesh's margin.
    EXPECT_NEAR(path.corners.back().x, 9.5f, 0.5f);
}

TEST_F(NavMeshTest, AFailedBuildSaysWhyAndKeepsTheMeshThatWasThere) {
    ASSERT_TRUE(mesh().build(worldtest::floorWithWall()));
    // Kept to show that not one of the failed builds below counts as a change of mesh.
    const uint64_t generation = mesh().generation();
    const float nan = std::numeric_limits<float>::quiet_NaN();

    const struct {
        const char* what;
        NavGeometry geometry;
        engine::NavBuildSettings settings;
        const char* errorMentions;
    } cases[] = {
        {"a vertex that is not a number",
         [&] {
             NavGeometry g;
             // Vertices are numbered from 0, so the message has to name the second one.
             g.addTriangle({0, 0, 0}, {nan, 0, 1}, {1, 0, 0}, NavMesh::kWalkableArea);
             return g;
         }(),
         {}, "vertex 1"},
        {"an index past the vertices",
         [] {
             NavGeometry g;
             g.addVertex({0, 0, 0});
             // Only vertex 0 exists, so indices 1 and 2 point past the end.
             g.addTriangle(0, 1, 2, NavMesh::kWalkableArea);
             return g;
         }(),
         {}, "triangle 0"},
        {"an undefined area",
         [] {
             NavGeometry g;
             g.addBox({0, 0, 0}, {10, 0, 10}, 9);
             return g;
         }(),
         {}, "area 9"},
        {"nothing but solid geometry",
         [] {
             NavGeometry g;
             g.addBox({0, 0, 0}, {10, 1, 10}, NavMesh::kNothingArea);
             return g;
         }(),
         {}, "walkable"},
        {"no geometry", NavGeometry{}, {}, "walkable"},
        {"a floor too small for the agent",
         [] {
             NavGeometry g;
             // The middle is only 0.3 m from each edge, so once the agent's clearance is taken off
             // nothing is left to stand on. The message mentions the radius, because the geometry
             // itself is walkable.
             g.addBox({0, 0, 0}, {0.6f, 0, 0.6f}, NavMesh::kWalkableArea);
             return g;
         }(),
         {}, "radius"},
        {"a zero cell size", worldtest::floorWithWall(),
         [] {
             engine::NavBuildSettings s;
             s.cellSize = 0;
             return s;
         }(),
         "cellSize"},
        {"a town too wide for the tile grid",
         [] {
             NavGeometry g;
             g.addBox({0, 0, 0}, {100000, 0, 100000}, NavMesh::kWalkableArea);
             return g;
         }(),
         {}, "tileSize"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(mesh().build(c.geometry, c.settings, &error)) << c.what;
        // The message has to name the culprit, so that whoever supplied the geometry or settings
        // can find it.
        EXPECT_NE(error.find(c.errorMentions), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(mesh().generation(), generation) << c.what;
        // The point lies on the floor built at the top of the test, so a hit shows that this mesh
        // still answers after each refusal.
        EXPECT_TRUE(mesh().samplePosition({-8, 0, 0}, 1, NavMesh::kAllAreas)) << c.what;
    }
}

TEST_F(NavMeshTest, ATownLargerThanOneTileIsJoinedAcrossTileEdges) {
    NavGeometry g;
    g.addBox({0, 0, 0}, {300, 0, 40}, NavMesh::kWalkableArea);
    engine::NavBuildSettings s;
    s.tileSize = 64;  // 19.2 m tiles: the floor spans sixteen of them
    ASSERT_TRUE(mesh().build(g, s));
    EXPECT_GT(mesh().tileCount(), 10);
    const engine::NavPath path = mesh().findPath({-140, 0, 0}, {140, 0, 0}, NavMesh::kAllAreas);
    ASSERT_EQ(path.status, engine::NavPath::Status::Complete);
    // From x = -140 to 140 is 280 m in a straight line; the narrow tolerance leaves no room for
    // detours where tiles meet.
    EXPECT_NEAR(path.length(), 280.0f, 1.0f);
}

}  // namespace

TEST_F(NavMeshTest, ARebuildFromTheSameGeometryAnswersAsTheFirstAndOtherGeometryIsBuiltAfresh) {
    // A scene loaded again builds its mesh from the same geometry; the mesh kept from
    // before must answer as a new one would, and any difference must give a new mesh.
    const glm::vec3 from{-8, 0, 0}, to{8, 0, 0};
    ASSERT_TRUE(mesh().build(worldtest::floorWithWall()));
    const engine::NavPath first = mesh().findPath(from, to, NavMesh::kAllAreas);
    const int tiles = mesh().tileCount(), polygons = mesh().polygonCount();
    ASSERT_GE(first.corners.size(), 3u);

    struct Step {
        const char* what;
        bool clearFirst;
        bool widerSettings;
        bool open;  // the wall taken away
    };
    // The steps build on one another. Other geometry comes between two builds of the first, so
    // returning to it must neither reuse the open floor nor differ from the first result. The last
    // step keeps the geometry and changes only the agent's radius, so a mesh matched by geometry
    // alone would be caught.
    const Step steps[] = {
        {"the same again, cleared in between", true, false, false},
        {"the same again while in use", false, false, false},
        {"other geometry", true, false, true},
        {"the first geometry once more", true, false, false},
        {"other settings", true, true, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.clearFirst) {
            const uint64_t before = mesh().generation();
            mesh().clear();
            EXPECT_FALSE(mesh().isBuilt());
            EXPECT_FALSE(mesh().findPath(from, to, NavMesh::kAllAreas).found());
            // Clearing counts as a change by itself, before anything new is built.
            EXPECT_GT(mesh().generation(), before);
        }
        NavGeometry g;
        if (s.open) {
            g.addBox({0, 0, 0}, {40, 0, 40}, NavMesh::kWalkableArea);
        } else {
            g = worldtest::floorWithWall();
        }
        engine::NavBuildSettings settings;
        if (s.widerSettings) settings.agentRadius = 1.5f;
        // Taken again after the clear, so the build has to raise the number once more, even where
        // the geometry is the same as before.
        const uint64_t before = mesh().generation();
        ASSERT_TRUE(mesh().build(g, settings));
        EXPECT_GT(mesh().generation(), before) << "holders of paths plan again";
        const engine::NavPath path = mesh().findPath(from, to, NavMesh::kAllAreas);
        if (s.open) {
            EXPECT_EQ(path.corners.size(), 2u) << "nothing left in the way";
        } else if (s.widerSettings) {
            EXPECT_NE(path.corners, first.corners) << "a wider agent keeps further from the wall";
        } else {
            // Compared exactly, without a tolerance: the same geometry and settings must give the
            // very same corners.
            EXPECT_EQ(path.corners, first.corners);
            EXPECT_EQ(mesh().tileCount(), tiles);
            EXPECT_EQ(mesh().polygonCount(), polygons);
        }
    }
}

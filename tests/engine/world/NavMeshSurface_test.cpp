/*
 * Checks which source components a surface gathers into the shared navigation mesh, and when that
 * mesh goes away again. SetUp places a surface on a level object without running a frame; the
 * tests add sources below or beside it, and the first frame triggers the build. Sources therefore
 * have to be in place before that frame, or a later buildNavMesh call must pick them up. Results
 * are read from the runtime's mesh through floorAt, not from the surface.
 */
#include "engine/world/nav/NavMeshSurface.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/world/nav/NavMeshSource.h"
#include "engine/world/WorldTestSupport.h"

using engine::GameObject;
using engine::NavMesh;
using engine::NavMeshSource;
using engine::NavMeshSurface;

namespace {

struct SurfaceTest : worldtest::WorldTest {
    GameObject* level = nullptr;
    NavMeshSurface* surface = nullptr;

    void SetUp() override {
        level = GameObject::create("Level");
        surface = level->addComponent<NavMeshSurface>();
    }
    // A null parent puts the source outside the level's subtree. Center and size are in the new
    // object's own space, whose transform is left at its default.
    NavMeshSource* addSource(GameObject* parent, const char* name, glm::vec3 center, glm::vec3 size,
                             const char* area = "Walkable") {
        GameObject* o = GameObject::create(name, parent);
        auto* s = o->addComponent<NavMeshSource>();
        s->center = center;
        s->size = size;
        s->area = area;
        return s;
    }
    // The half-metre reach is short enough that floor elsewhere in a test cannot answer for the
    // probed spot: the shed's centre, for one, is 3 m from its nearest side.
    bool floorAt(glm::vec3 p) { return mesh().samplePosition(p, 0.5f, NavMesh::kAllAreas).has_value(); }
};

TEST_F(SurfaceTest, BuildsOnItsFirstFrameFromTheSourcesBelowItOnly) {
    addSource(level, "Ground", {0, 0, 0}, {40, 0, 40});
    addSource(level, "Shed", {10, 1.5f, 10}, {6, 3, 6}, "Nothing");
    addSource(nullptr, "Elsewhere", {100, 0, 0}, {20, 0, 20});
    EXPECT_FALSE(mesh().isBuilt());
    frames(1);
    ASSERT_TRUE(surface->isBuilt()) << surface->lastError();
    EXPECT_TRUE(floorAt({-5, 0, -5}));
    EXPECT_FALSE(floorAt({10, 0, 10})) << "the shed is solid";
    EXPECT_FALSE(floorAt({100, 0, 0})) << "a source outside the surface's subtree";

    surface->collectAll = true;
    // The first frame has already built once, so the changed flag is put to use by an explicit
    // rebuild.
    ASSERT_TRUE(surface->buildNavMesh());
    EXPECT_TRUE(floorAt({100, 0, 0}));
}

TEST_F(SurfaceTest, SkipsDisabledHiddenAndMalformedSourcesAndKeepsTheRest) {
    addSource(level, "Ground", {0, 0, 0}, {40, 0, 40});
    addSource(level, "Disabled", {100, 0, 0}, {20, 0, 20})->setEnabled(false);
    // Here the whole object is inactive, while the source above has only its component disabled;
    // both must be left out.
    addSource(level, "Hidden", {-100, 0, 0}, {20, 0, 20})->gameObject()->setActive(false);
    addSource(level, "Misnamed", {0, 0, 100}, {20, 0, 20}, "Grass");
    NavMeshSource* broken = addSource(level, "Broken", {}, {});
    broken->shape = NavMeshSource::Shape::Mesh;
    broken->vertices = {{0, 0, 200}, {10, 0, 200}, {0, 0, 210}};
    // Index 3 points past the three vertices 0 to 2, so the source must be dropped without failing
    // the whole build.
    broken->indices = {0, 1, 3};
    frames(1);
    ASSERT_TRUE(surface->isBuilt()) << surface->lastError();
    EXPECT_TRUE(floorAt({0, 0, 0}));
    // One probe for each rejected source, set far apart so that a failure names the culprit. The
    // last point, (2, 202), lies inside the triangle the broken source would have covered with a
    // valid index.
    for (glm::vec3 p : {glm::vec3{100, 0, 0}, glm::vec3{-100, 0, 0}, glm::vec3{0, 0, 100}, glm::vec3{2, 0, 202}})
        EXPECT_FALSE(floorAt(p)) << p.x << "," << p.z;
}

TEST_F(SurfaceTest, MeshSourcesFollowTheirObjectsWorldTransform) {
    // The source's object is a child of the level, so its vertices around the origin must end up
    // around (500, 10, 0) in the world, and nothing may remain at the origin.
    level->transform().setPosition({500, 10, 0});
    NavMeshSource* ramp = addSource(level, "Floor", {}, {});
    ramp->shape = NavMeshSource::Shape::Mesh;
    ramp->vertices = {{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}};
    ramp->indices = {0, 1, 2, 0, 2, 3};
    frames(1);
    ASSERT_TRUE(surface->isBuilt()) << surface->lastError();
    const auto hit = mesh().samplePosition({500, 10, 0}, 0.5f, NavMesh::kAllAreas);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->y, 10.0f, 0.25f);
    EXPECT_FALSE(floorAt({0, 0, 0}));
}

TEST_F(SurfaceTest, DestroyingTheSurfaceClearsTheMeshItBuiltButNotALaterOne) {
    addSource(level, "Ground", {0, 0, 0}, {40, 0, 40});
    frames(1);
    ASSERT_TRUE(mesh().isBuilt());
    engine::destroy(level);
    // Destruction is given a frame to take effect before the mesh is looked at. The fixture's
    // level and surface pointers are not used after this.
    frames(1);
    EXPECT_FALSE(mesh().isBuilt());

    GameObject* next = GameObject::create("NextLevel");
    auto* old = next->addComponent<NavMeshSurface>();
    addSource(next, "Ground", {0, 0, 0}, {40, 0, 40});
    frames(1);
    ASSERT_TRUE(old->isBuilt());
    ASSERT_TRUE(mesh().build(worldtest::floorWithWall()));  // someone else's mesh now
    // Only the component is destroyed this time. The surface must recognise that the current mesh
    // is no longer the one it built and leave it standing.
    engine::destroy(old);
    frames(1);
    EXPECT_TRUE(mesh().isBuilt());
}

}  // namespace

/*
 * Checks the list of renderers that are currently shown, and the points a line renderer hands out.
 * The tests switch components and objects on and off, destroy one, and compare the current list
 * after each step.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/scene3d/LineRenderer.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/SceneRenderables.h"

using namespace engine;

namespace {
class SceneRenderablesTest : public rendertest::RuntimeTest {
protected:
    std::vector<std::string> shown() {
        std::vector<std::string> out;
        for (MeshRenderer* m : SceneRenderables::current().meshes()) out.push_back(m->gameObject()->name());
        return out;
    }
};
}  // namespace

TEST_F(SceneRenderablesTest, ListsWhatIsShownInTheOrderItWasEnabled) {
    std::vector<MeshRenderer*> r;
    for (const char* n : {"A", "B", "C", "D"}) r.push_back(make(n)->addComponent<MeshRenderer>());
    EXPECT_EQ(shown(), (std::vector<std::string>{"A", "B", "C", "D"}));
    r[1]->setEnabled(false);
    // Switching off the whole object must take its renderer off the list just as disabling the
    // component does.
    r[2]->gameObject()->setActive(false);
    EXPECT_EQ(shown(), (std::vector<std::string>{"A", "D"}));
    // Enabling again puts B at the end, not back in its old place.
    r[1]->setEnabled(true);
    EXPECT_EQ(shown(), (std::vector<std::string>{"A", "D", "B"}));
    engine::destroy(r[0]->gameObject());
    // The list is read after a tick, so a destroyed object only has to be gone by then.
    rt.tick(0.01f);
    EXPECT_EQ(shown(), (std::vector<std::string>{"D", "B"}));

    // Thousands come and go when a town loads and unloads; the list keeps up.
    GameObject* town = make("Town");
    for (int i = 0; i < 3000; ++i) make("House", town)->addComponent<MeshRenderer>();
    // The 3000 houses plus D and B.
    EXPECT_EQ(SceneRenderables::current().meshes().size(), 3002u);
    town->setActive(false);
    EXPECT_EQ(shown(), (std::vector<std::string>{"D", "B"}));
}

TEST_F(SceneRenderablesTest, LinesInWorldOrOwnSpaceAndClosedWhenLooping) {
    GameObject* o = make("Line");
    o->transform().setPosition({10, 0, 0});
    auto* line = o->addComponent<LineRenderer>();
    line->setPositions({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}});
    // World space is in force here, so the object's own position of x = 10 is not added.
    EXPECT_EQ(line->worldPoints().front(), glm::vec3(0, 0, 0));
    line->useWorldSpace = false;
    line->loop = true;
    const auto pts = line->worldPoints();
    // Looping repeats the first point at the end: three points become four.
    ASSERT_EQ(pts.size(), 4u);
    EXPECT_EQ(pts.front(), glm::vec3(10, 0, 0));
    EXPECT_EQ(pts.back(), pts.front());
    EXPECT_EQ(SceneRenderables::current().lines().size(), 1u);
}

/*
 * Tests the tree operations of GameObject: lookup by path, reparenting, hiding through a parent
 * and component searches. Each test gets a fresh runtime with an empty scene, in which make
 * creates objects. probe attaches a component that writes its callbacks to the trace, and take
 * returns that trace and empties it. A refused reparenting must leave the old parent in place.
 */
#include <string>

#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "LogCapture.h"
#include "engine/core/Scene.h"

using namespace engine;
using coretest::Probe;

namespace {
class GameObjectTest : public coretest::CoreFixture {};
}  // namespace

TEST_F(GameObjectTest, FindWalksRelativePathsAndPathNamesFromTheRoot) {
    GameObject* root = make("Root");
    GameObject* a = make("A", root);
    GameObject* b = make("B", a);
    struct Case {
        const char* path;
        GameObject* found;
    };
    // "A/../A/B" goes down, back up to the root and down again, and the empty step in "A//B" is
    // skipped. ".." gives null because the root has no parent.
    const Case cases[] = {
        {"A/B", b}, {"", root}, {"./A", a}, {"A/../A/B", b}, {"A//B", b}, {"Missing", nullptr}, {"A/B/C", nullptr},
        {"..", nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(root->find(c.path), c.found) << c.path;
    EXPECT_EQ(b->path(), "/Root/A/B");
    EXPECT_EQ(rt.scenes().activeScene()->find("/Root/A/B"), b);
    // The lookup across scenes also takes a path without the leading slash, while a lone slash
    // names no object.
    EXPECT_EQ(rt.scenes().find("Root/A"), a);
    EXPECT_EQ(rt.scenes().find("/"), nullptr);
}

TEST_F(GameObjectTest, SetParentRefusesWhatItCannotDo) {
    coretest::LogCapture logs;
    GameObject* root = make("Root");
    GameObject* child = make("Child", root);
    root->setParent(child);  // a cycle
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_EQ(child->parent(), root);

    auto detached = GameObject::createDetached("Loose");
    detached->setParent(root);  // owned by `detached`, not by the scene
    EXPECT_EQ(detached->parent(), nullptr);
    GameObject* inner = detached->adopt(GameObject::createDetached("Inner"));
    inner->setParent(nullptr);  // no scene to be a root of
    EXPECT_EQ(inner->parent(), detached.get());

    // Keeps root, and child along with it, alive through the scene reset below.
    rt.dontDestroyOnLoad(root);
    GameObject* doomed = make("Doomed");
    rt.scenes().resetActive("Next");  // torn down now, freed at the end of the next frame
    ASSERT_TRUE(doomed->isDestroyed());
    // Must happen before the next tick, while the memory of doomed is still there.
    child->setParent(doomed);
    EXPECT_EQ(child->parent(), root);
    // This frame frees doomed. Had child been moved under it, child would have gone too.
    frames(1);
    EXPECT_TRUE(child->activeInHierarchy());

    EXPECT_TRUE(logs.has(spdlog::level::warn, "detached"));
    EXPECT_TRUE(logs.has(spdlog::level::warn, "no scene"));
    EXPECT_TRUE(logs.has(spdlog::level::warn, "destroyed"));
}

TEST_F(GameObjectTest, ReparentingUnderAHiddenParentHidesAndBack) {
    GameObject* hidden = make("Hidden");
    hidden->setActive(false);
    GameObject* o = make("O");
    probe(o, "o");
    // Discards what adding the probe wrote, so only the reparenting shows in the comparison below.
    take();
    o->setParent(hidden);
    EXPECT_FALSE(o->activeInHierarchy());
    o->setParent(nullptr);
    EXPECT_TRUE(o->activeInHierarchy());
    // No frame runs in this test, so both callbacks come from within setParent.
    EXPECT_EQ(take(), (coretest::Trace{"o.disable", "o.enable"}));
}

TEST_F(GameObjectTest, ComponentLookupsInChildrenSkipHiddenOnesUnlessAsked) {
    GameObject* root = make("Root");
    GameObject* hidden = make("Hidden", root);
    hidden->setActive(false);
    Probe* inHidden = probe(hidden, "h");
    GameObject* shown = make("Shown", root);
    Probe* inShown = probe(shown, "s");
    EXPECT_EQ(root->getComponentInChildren<Probe>(), inShown);
    // Hidden is the first child, so including hidden objects changes which probe is found first.
    EXPECT_EQ(root->getComponentInChildren<Probe>(true), inHidden);
    EXPECT_EQ(root->getComponentsInChildren<Probe>().size(), 1u);
    EXPECT_EQ(root->getComponentsInChildren<Probe>(true).size(), 2u);
    EXPECT_EQ(make("Leaf", shown)->getComponentInParent<Probe>(), inShown);
    // The plain lookup looks at the object alone, although both children have a probe.
    EXPECT_EQ(root->getComponent<Probe>(), nullptr);
}

/*
 * Checks what comes out when content templates are turned into objects: by instantiate() calls, by
 * placements in a loaded scene, and by a template that builds on another template. The tests make
 * copies through the runtime and compare their references, by address, with objects found by path,
 * so a reference that leaked into another copy is caught even though the names match. Expected
 * values belong to the Garage and Street content, so a change there has to be matched here.
 */
#include <string>

#include <glm/gtc/epsilon.hpp>

#include "ContentFixture.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Layers.h"

using namespace engine;
using contenttest::Crate;
using contenttest::Lamp;
using contenttest::near;

namespace {

class TemplateTest : public contenttest::ContentTest {
protected:
    // The Garage template wires its references inside its own copy; `root` is one copy.
    void expectWiredInside(GameObject& root) {
        // Puts the copy's path into failure messages, since several tests and a loop share these
        // checks.
        SCOPED_TRACE(root.path());
        GameObject* door = root.find("Door");
        GameObject* panel = root.find("Door/Panel");
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(door && panel);
        const Crate& crate = *root.getComponent<Crate>();
        const Crate& panelCrate = *panel->getComponent<Crate>();
        EXPECT_EQ(crate.lots.at(0).where.get(), door);
        EXPECT_EQ(crate.partner.get(), &panelCrate);
        EXPECT_EQ(door->getComponent<Lamp>()->switchObj.get(), &root);
        EXPECT_EQ(panelCrate.target.get(), door);
        EXPECT_EQ(panelCrate.partner.get(), &crate);
        // Compared as well as partner: a reference filled in only after waking would pass the
        // check above and fail here.
        EXPECT_EQ(panelCrate.partnerAtAwake, &crate);
    }
};

TEST_F(TemplateTest, EachCopyIsWiredInsideItselfAndWokenWithItsReferences) {
    GameObject* holder = GameObject::create("Holder");
    GameObject* a = instantiate("Garage");
    GameObject* b = instantiate("Garage", holder);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->path(), "/Garage");
    EXPECT_EQ(b->path(), "/Holder/Garage");
    EXPECT_EQ(a->tag(), "Garage");
    EXPECT_TRUE(near(a->find("Door")->transform().localPosition(), {0, 0, 2}));
    // One copy is a scene root and the other sits under Holder. If the second were wired to the
    // first, its pointers would differ from its own Door and Panel.
    for (GameObject* copy : {a, b}) {
        expectWiredInside(*copy);
        const Crate& crate = *copy->getComponent<Crate>();
        // Checked here and not in expectWiredInside because target may differ between copies that
        // are otherwise wired alike: the red garage's points at its Panel.
        EXPECT_EQ(crate.target.get(), copy->find("Door"));
        EXPECT_EQ(crate.targetAtAwake, copy->find("Door"));
        EXPECT_EQ(crate.extra, Value{copy});
    }
}

TEST_F(TemplateTest, APosedCopyHasItsWorldPoseBeforeItWakes) {
    GameObject* holder = GameObject::create("Holder");
    // The parent is moved, turned and scaled so that world and local poses differ. Read as a local
    // pose, (1, 2, 3) would end up at (11, 4, -2) in the world, with a yaw of 270 instead of 180.
    holder->transform().setLocalPosition({5, 0, 0});
    holder->transform().setLocalEulerAngles({0, 90, 0});
    holder->transform().setLocalScale({2, 2, 2});
    const glm::quat facing = Transform::fromEuler({0, 180, 0});

    GameObject* copy = instantiate("Garage", glm::vec3(1, 2, 3), facing, holder);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), holder);
    EXPECT_TRUE(near(copy->transform().position(), {1, 2, 3}));
    EXPECT_TRUE(near(copy->transform().eulerAngles(), {0, 180, 0}));
}

TEST_F(TemplateTest, PlacementsApplyOverridesAndExtraChildrenToTheirOwnCopy) {
    rt.scenes().loadNow("Street");
    GameObject& g1 = object("/Garage 1");
    GameObject& g2 = object("/Garage 2");
    expectWiredInside(g1);

    // The first placement is the template as written, at its own position.
    const Crate& c1 = component<Crate>("/Garage 1");
    EXPECT_TRUE(near(g1.transform().localPosition(), {10, 0, 0}));
    EXPECT_EQ(c1.label, "garage");
    EXPECT_EQ(c1.target.get(), &object("/Garage 1/Door"));
    EXPECT_TRUE(object("/Garage 1/Door/Panel").activeSelf());
    EXPECT_TRUE(object("/Garage 1/Door").getComponent<Lamp>()->enabled());

    // The second one's overrides: plain fields win, records merge entry by entry, "#"
    // means the scene, relative paths start at the overridden object.
    const Crate& c2 = component<Crate>("/Garage 2");
    EXPECT_EQ(g2.layer(), Layers::nameToLayer("BigBuildings"));
    EXPECT_EQ(g2.tag(), "Garage");
    EXPECT_EQ(c2.label, "second");
    EXPECT_EQ(c2.count, 1);
    // Replaces the garage's own 5, which the red garage still shows.
    EXPECT_EQ(c2.stats.hp, 9);
    EXPECT_EQ(c2.stats.armor, 6);
    EXPECT_EQ(c2.target.get(), &object("/Lamppost"));
    // Already the scene's object at this point, so the override has to be applied before the copy
    // wakes.
    EXPECT_EQ(c2.targetAtAwake, &object("/Lamppost"));
    EXPECT_EQ(c2.extra, Value{&object("/Garage 2/Door/Panel")});
    EXPECT_FALSE(object("/Garage 2/Door/Panel").activeSelf());
    const Lamp& door2 = component<Lamp>("/Garage 2/Door");
    EXPECT_FALSE(door2.enabled());
    // This override points into the other garage, which is why expectWiredInside is called for g1
    // and not for g2.
    EXPECT_EQ(door2.switchObj.get(), &g1);
    // Unoverridden references of the copy still point into the copy, not the first one.
    EXPECT_EQ(c2.lots.at(0).where.get(), &object("/Garage 2/Door"));
    EXPECT_EQ(c2.partner.get(), object("/Garage 2/Door/Panel").getComponent<Crate>());

    // Extra children come after the template's own, and overrides reach them too.
    ASSERT_EQ(g2.childCount(), 2u);
    // Child 0 is Door. Panel hangs under Door, so it does not add to the count of two.
    EXPECT_EQ(g2.child(1)->name(), "Office");
    const Crate& office = component<Crate>("/Garage 2/Office");
    EXPECT_EQ(office.target.get(), &object("/Garage 2/Door"));
    EXPECT_EQ(office.partner.get(), &c2);
}

TEST_F(TemplateTest, NestedPlacementsLetTheOutermostOverrideWin) {
    rt.scenes().loadNow("Street");
    GameObject& red = object("/Red Garage");
    expectWiredInside(red);
    const Crate& c = component<Crate>("/Red Garage");
    EXPECT_EQ(red.tag(), "Red");
    EXPECT_TRUE(near(red.transform().localPosition(), {30, 0, 0}));
    EXPECT_EQ(c.count, 3);                                         // the scene's override over the red template's 2
    EXPECT_EQ(c.label, "red");                                     // the red template's over the garage's
    EXPECT_EQ(c.stats.hp, 5);                                      // the garage's own
    EXPECT_EQ(c.target.get(), &object("/Red Garage/Door/Panel"));  // "#" of the red template: its copy
}

TEST_F(TemplateTest, InstantiateFailsSoftWhenTheTemplateCannotBeMade) {
    EXPECT_EQ(instantiate("Nowhere"), nullptr);
    EXPECT_TRUE(logs.has(spdlog::level::err, "template 'Nowhere' not instantiated: no template 'Nowhere'"));
    // The loader itself throws; the free instantiate() turns failure into a logged error and
    // nullptr.
    EXPECT_THROW(loader().instantiateTemplate("../templates/Garage", nullptr), ContentError);

    write("templates/Broken.json", R"({"root": {"name": "B", "layer": "Sky"}})");
    EXPECT_EQ(instantiate("Broken", glm::vec3(0), glm::quat(1, 0, 0, 0)), nullptr);
    EXPECT_TRUE(logs.has(spdlog::level::err, "Broken.json: root.layer: unknown layer 'Sky'"));
    // Neither failed attempt may leave a half-made object in the scene.
    EXPECT_TRUE(rt.scenes().activeScene()->roots().empty());

    // Comes last because the checks above need the loader. Garage is a template that exists, so
    // only the absent loader can explain the nullptr.
    rt.setLoader(nullptr);
    EXPECT_EQ(instantiate("Garage"), nullptr);
    EXPECT_TRUE(logs.has(spdlog::level::err, "the run has no content loader"));
}

}  // namespace

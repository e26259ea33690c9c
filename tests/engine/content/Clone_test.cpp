/*
 * Checks that instantiate() copies a tree of objects with their components and sorts out the
 * references: one to something inside the tree leads to its copy, one to an outside object stays
 * as it was, and null stays null. The constructor builds a small tree that holds such references
 * in single fields, in a list of records and in a plain list. The test clones it under a holder,
 * compares the parts, and ends by making sure the source still points at its own objects.
 */
#include <glm/gtc/epsilon.hpp>

#include "ContentFixture.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Layers.h"

using namespace engine;
using contenttest::Crate;
using contenttest::Lamp;
using contenttest::Lot;

namespace {

class CloneTest : public contenttest::ContentTest {
protected:
    // Vehicle { Crate -> Wheel, outside; Lamp } / Wheel (hidden) { Crate -> Vehicle's crate }
    CloneTest() {
        outside = GameObject::create("Outside");
        vehicle = GameObject::create("Vehicle");
        vehicle->setTag("Player");
        vehicle->setLayer(Layers::nameToLayer("PlayerVehicle"));
        vehicle->transform().setLocalPosition({3, 0, 1});
        vehicle->transform().setLocalEulerAngles({0, 45, 0});
        wheel = GameObject::create("Wheel", vehicle);
        wheel->transform().setLocalScale({0.5f, 0.5f, 0.5f});
        // Wheel is inactive and, further down, the lamp is disabled, so the copy has to carry over
        // states that differ from a working object.
        wheel->setActive(false);

        body = vehicle->addComponent<Crate>();
        body->label = "body";
        body->target.reset(wheel);
        body->extra = outside;
        body->stats.hp = 42;
        body->setPrice(7.5f);
        body->lots = {Lot{1, "in", wheel, {4, 5}}, Lot{2, "out", outside, {}}};
        // A child, an outside object, the root itself and null. The copy must hold its own wheel,
        // the same outside object, its own root and null, in that order.
        body->links = {wheel, outside, vehicle, nullptr};
        lamp = vehicle->addComponent<Lamp>();
        lamp->intensity = 3.0f;
        lamp->setEnabled(false);
        vehicle->addComponent<contenttest::Unlisted>();

        wheelCrate = wheel->addComponent<Crate>();
        // Points back up at the crate that points down at Wheel, so references cross the tree in
        // both directions.
        wheelCrate->partner.reset(body);
        // The cast makes extra hold a plain Component pointer; the check on the copy casts the
        // same way so that the two values can be equal.
        wheelCrate->extra = static_cast<Component*>(body);
    }

    GameObject* outside = nullptr;
    GameObject* vehicle = nullptr;
    GameObject* wheel = nullptr;
    Crate* body = nullptr;
    Crate* wheelCrate = nullptr;
    Lamp* lamp = nullptr;
};

TEST_F(CloneTest, CopiesTheTreeAndPointsInsideReferencesAtTheCopy) {
    GameObject* holder = GameObject::create("Holder");
    GameObject* copy = instantiate(*vehicle, holder);
    ASSERT_NE(copy, nullptr);
    // The copy keeps the name of its source, with nothing added to it.
    EXPECT_EQ(copy->path(), "/Holder/Vehicle");
    EXPECT_EQ(copy->tag(), "Player");
    EXPECT_EQ(copy->layer(), vehicle->layer());
    EXPECT_EQ(copy->transform().localPosition(), vehicle->transform().localPosition());
    // Compared within 1e-4 because the angles may come back with a rounding error, while the
    // position must be equal.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(copy->transform().localEulerAngles(), glm::vec3(0, 45, 0), 1e-4f)));

    GameObject* copyWheel = copy->find("Wheel");
    ASSERT_NE(copyWheel, nullptr);
    // A clone that merely shared the child would return the same pointer here.
    EXPECT_NE(copyWheel, wheel);
    EXPECT_FALSE(copyWheel->activeSelf());
    EXPECT_EQ(copyWheel->transform().localScale(), glm::vec3(0.5f));

    const Crate& c = *copy->getComponent<Crate>();
    EXPECT_EQ(c.label, "body");
    EXPECT_EQ(c.stats.hp, 42);
    EXPECT_FLOAT_EQ(c.price(), 7.5f);
    EXPECT_EQ(c.target.get(), copyWheel);
    EXPECT_EQ(c.targetAtAwake, copyWheel);
    EXPECT_EQ(c.extra, Value{outside});
    ASSERT_EQ(c.lots.size(), 2u);
    EXPECT_EQ(c.lots[0].where.get(), copyWheel);
    EXPECT_EQ(c.lots[0].bids, (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(c.lots[1].where.get(), outside);
    ASSERT_EQ(c.links.size(), 4u);
    EXPECT_EQ(c.links[0].get(), copyWheel);
    EXPECT_EQ(c.links[1].get(), outside);
    EXPECT_EQ(c.links[2].get(), copy);
    EXPECT_EQ(c.links[3].get(), nullptr);

    const Crate& wc = *copyWheel->getComponent<Crate>();
    EXPECT_EQ(wc.partner.get(), &c);
    // The target of this crate was left unset, so the copy must not gain one.
    EXPECT_EQ(wc.target.get(), nullptr);
    EXPECT_EQ(wc.extra, Value{static_cast<Component*>(const_cast<Crate*>(&c))});

    const Lamp* copyLamp = copy->getComponent<Lamp>();
    ASSERT_NE(copyLamp, nullptr);
    EXPECT_FALSE(copyLamp->enabled());
    EXPECT_FLOAT_EQ(copyLamp->intensity, 3.0f);

    // A component the registry does not know cannot be copied; the copy says so.
    EXPECT_EQ(copy->getComponent<contenttest::Unlisted>(), nullptr);
    // The warning gives the path of the source, not that of the copy under Holder.
    EXPECT_TRUE(logs.has(spdlog::level::warn, "clone of '/Vehicle': a component of an unregistered type"));

    // The original is untouched.
    EXPECT_EQ(body->target.get(), wheel);
    EXPECT_EQ(wheelCrate->partner.get(), body);
}

}  // namespace

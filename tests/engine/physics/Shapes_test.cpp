/*
 * Checks that collider shapes sit where their size, centre, scale and parent put them, mostly by
 * casting a ray and comparing the point it meets. Shapes are built on fresh objects, then changed
 * through the transform or the hierarchy. Changes to existing objects need Physics::syncTransforms
 * or a step before a ray is expected to see them. A last test, without a scene, writes component
 * fields through the registry and reads them back.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/core/Registry.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTypes.h"

using namespace engine;

// Each shape, sized, centred and scaled, is where a ray says it is.
TEST_F(PhysicsTest, ShapesTakeTheirSizeCentreAndScale) {
    struct Case {
        const char* name;
        // Adds the collider to an empty object at the origin and may also scale or turn that
        // object.
        std::function<void(GameObject&)> make;
        float surfaceX;  // where a ray along +x from x = -10 first meets it
    };
    const Case cases[] = {
        {"box", [](GameObject& o) { o.addComponent<BoxCollider>()->setSize({2, 1, 1}); }, -1.0f},
        {"box off centre",
         [](GameObject& o) {
             auto* b = o.addComponent<BoxCollider>();
             // The default box is 1 m wide, so its near face is at 1 - 0.5 = 0.5.
             b->setCenter({1, 0, 0});
         },
         0.5f},
        {"scaled box",
         [](GameObject& o) {
             // Scale acts on the centre as well as the size: the centre moves to 0.25 * 4 = 1 and
             // the half width is 2, so the face is at -1.
             o.transform().setLocalScale({4, 1, 1});
             o.addComponent<BoxCollider>()->setCenter({0.25f, 0, 0});
         },
         -1.0f},
        {"sphere, largest scale axis",
         [](GameObject& o) {
             // A sphere stays round and takes the largest scale, so the y scale of 3 widens it
             // along x too: 0.5 * 3 = 1.5.
             o.transform().setLocalScale({1, 3, 1});
             o.addComponent<SphereCollider>();
         },
         -1.5f},
        {"capsule along x",
         [](GameObject& o) {
             auto* c = o.addComponent<CapsuleCollider>();
             c->setRadius(0.25f);
             // Direction 0 lays the capsule along x, where the ray meets its tip at half the
             // default height of 2, not at its radius.
             c->setDirection(0);
         },
         -1.0f},
        {"capsule along y", [](GameObject& o) { o.addComponent<CapsuleCollider>()->setRadius(0.25f); }, -0.25f},
        {"capsule shorter than its width", [](GameObject& o) {
             auto* c = o.addComponent<CapsuleCollider>();
             c->setDirection(0);
             // The height is less than twice the default radius of 0.5, so the shape comes down to
             // a ball and the ray meets it at -0.5.
             c->setHeight(0.2f);
         },
         -0.5f},
        {"mesh cube, scaled",
         [](GameObject& o) {
             o.transform().setLocalScale({2, 2, 2});
             o.addComponent<MeshCollider>()->setMesh("Cube");
         },
         -1.0f},
        {"turned box",
         [](GameObject& o) {
             // The quarter turn lays the 3 m side, given along z, along x, so the face is at -1.5.
             o.transform().setEulerAngles({0, 90, 0});
             o.addComponent<BoxCollider>()->setSize({1, 1, 3});
         },
         -1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* o = GameObject::create(c.name);
        c.make(*o);
        auto h = Physics::raycast({-10, 0, 0}, {1, 0, 0});
        ASSERT_TRUE(h);
        EXPECT_NEAR(h->point.x, c.surfaceX, 1e-3f);
        o->setActive(false);  // out of the way at once
        destroy(o);
    }
}

TEST_F(PhysicsTest, ScaleChangedByCodeResizesTheCollider) {
    GameObject* o = box("Box", {0, 0, 0}, {1, 1, 1});
    EXPECT_NEAR(Physics::raycast({-10, 0, 0}, {1, 0, 0}).value().point.x, -0.5f, 1e-3f);
    o->transform().setLocalScale({6, 1, 1});
    // No step runs here, so the sync carries the new scale into the collider. Its half width
    // becomes 6 / 2 = 3.
    Physics::syncTransforms();
    EXPECT_NEAR(Physics::raycast({-10, 0, 0}, {1, 0, 0}).value().point.x, -3.0f, 1e-3f);
}

TEST_F(PhysicsTest, ColliderReparentedOntoABodyMovesWithIt) {
    GameObject* truck = box("Truck", {0, 0, 0}, {2, 1, 4}, 1.0f);
    Rigidbody* rb = truck->getComponent<Rigidbody>();
    rb->setUseGravity(false);
    // Made without mass, the crate has no Rigidbody and starts as a static collider.
    GameObject* crate = box("Crate", {0, 2, 0}, {0.5f, 0.5f, 0.5f});
    EXPECT_EQ(Physics::raycast({0, 10, 0}, {0, -1, 0}).value().rigidbody, nullptr);
    crate->setParent(truck);
    // The step lets the new parent take effect. From here hits on the crate must report the
    // truck's body.
    steps(1);
    auto h = Physics::raycast({0, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(h);
    EXPECT_EQ(h->collider, crate->getComponent<BoxCollider>());
    EXPECT_EQ(h->rigidbody, rb);
    rb->setVelocity({0, 0, 5});
    steps(50);
    // 5 m/s for 50 steps is 5 m, so the ray now comes down at z = 5. The height of 2 + 0.25 shows
    // the crate rode along above the truck, whose own top is at 0.5.
    EXPECT_NEAR(Physics::raycast({0, 10, 5}, {0, -1, 0}).value().point.y, 2.25f, 1e-2f);

    // Once detached, the crate must stay at z = 5 and be static again, without a body.
    crate->setParent(nullptr);
    rb->setVelocity({0, 0, 0});
    steps(1);
    h = Physics::raycast({0, 10, 5}, {0, -1, 0});
    ASSERT_TRUE(h);
    EXPECT_EQ(h->collider, crate->getComponent<BoxCollider>());
    EXPECT_EQ(h->rigidbody, nullptr);
}

// Scene files set fields through the registry; a misnamed or mistyped field is a fault
// no compiler sees.
TEST(PhysicsRegistry, SceneFieldsSetTheComponents) {
    // No Runtime is built in this test, so the types are registered here before the lookups.
    registerPhysicsTypes();
    struct Case {
        const char* type;
        const char* field;
        Value value;
    };
    // Values are spelled with explicit types, such as int32_t{2} and std::string("Plane"), so that
    // each Value holds the kind its field expects.
    const Case cases[] = {
        {"Rigidbody", "mass", 1200.0f},
        {"Rigidbody", "drag", 5.0f},
        {"Rigidbody", "isKinematic", true},
        {"Rigidbody", "useGravity", false},
        {"Rigidbody", "centerOfMass", glm::vec3(0, -0.5f, 0)},
        {"Rigidbody", "constraints", int32_t{RigidbodyConstraints::FreezeRotation}},
        {"BoxCollider", "size", glm::vec3(2, 3, 4)},
        {"BoxCollider", "isTrigger", true},
        {"BoxCollider", "enabled", false},
        {"SphereCollider", "radius", 2.5f},
        {"CapsuleCollider", "direction", int32_t{2}},
        {"CapsuleCollider", "height", 3.0f},
        {"MeshCollider", "mesh", std::string("Plane")},
        {"ConstantForce", "relativeForce", glm::vec3(0, 0, 9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "." + c.field);
        const ComponentType* t = Registry::instance().find(c.type);
        // ASSERT stops the test here, before a null pointer is used on the next line.
        ASSERT_NE(t, nullptr);
        const FieldInfo* f = t->field(c.field);
        ASSERT_NE(f, nullptr);
        auto comp = t->create();
        // The component is free-standing, attached to no GameObject. Reading the value back shows
        // that the name leads to a field that keeps what was written.
        ASSERT_TRUE(f->set(comp.get(), c.value));
        EXPECT_EQ(f->get(comp.get()), c.value);
    }
}

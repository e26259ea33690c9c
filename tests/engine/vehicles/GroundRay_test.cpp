/*
 * Checks the downward ray used to find the ground under a vehicle, first for precision along a
 * very long slab, then for which colliders it may hit. Both tests cast through down(), so a hit's
 * distance is simply the height of the start above the surface found.
 */
#include <gtest/gtest.h>

#include "VehicleFixture.h"
#include "engine/physics/SphereCollider.h"
#include "engine/vehicles/detail/GroundRay.h"

using namespace engine;

namespace {
// By default the ray sees all layers and ignores no body.
std::optional<RaycastHit> down(PhysicsWorld& w, glm::vec3 from, float reach, uint32_t mask = ~0u,
                               const Rigidbody* ignore = nullptr) {
    return detail::groundRay(w, from, {0, -1, 0}, reach, mask, ignore);
}
}  // namespace

// Wheels ride on long road slabs; the ray must find their top to the millimetre
// everywhere along them (a general-purpose cast drifts by decimetres there).
TEST_F(VehicleTest, GroundRayFindsTheTopOfALongSlabEverywhere) {
    road(3000.0f, 60.0f);
    int misses = 0;
    // The uneven strides spread roughly 3,600 rays over the slab. Misses are counted and checked
    // once, so a broken cast gives one failure instead of thousands.
    for (float z = -1450.0f; z < 1450.0f; z += 7.3f) {
        for (float x = -25.0f; x <= 25.0f; x += 6.1f) {
            // The road's top is at height 0, so a start at 0.53 must report 0.53; the reach of
            // 0.87 leaves 0.34 to spare.
            const auto h = down(world(), {x, 0.53f, z}, 0.87f);
            if (!h || std::abs(h->distance - 0.53f) > 1e-3f || std::abs(h->normal.y - 1.0f) > 1e-4f) ++misses;
        }
    }
    EXPECT_EQ(misses, 0);
}

TEST_F(VehicleTest, GroundRaySeesOnlySolidCollidersOnItsLayersOutsideItsStart) {
    road();
    GameObject* zone = block("Zone", {0, 1, 0}, {4, 1, 4});
    zone->getComponent<BoxCollider>()->setIsTrigger(true);
    GameObject* person = block("Person", {8, 0.5f, 0}, {1, 1, 1});
    person->setLayer(Layers::nameToLayer("Human"));
    GameObject* ball = GameObject::create("Ball");
    ball->transform().setPosition({16, 1, 0});
    ball->addComponent<SphereCollider>()->setRadius(1.0f);
    GameObject* crate = block("Crate", {24, 2, 0}, {2, 2, 2});
    Rigidbody* crateBody = crate->addComponent<Rigidbody>();
    // Without gravity the crate stays centred at height 2, with its top at 3, as the expected
    // distances assume.
    crateBody->setUseGravity(false);
    steps(1);

    struct Case {
        const char* what;
        glm::vec3 from;
        uint32_t mask;
        const Rigidbody* ignore;
        float distance;  // < 0: nothing hit
    };
    const uint32_t notHuman = ~Layers::mask({"Human"});
    // Distances follow from the tops: the person's is at 1, the sphere's at 2 and the crate's at
    // 3. A ray from 4 therefore meets the crate after 1, or the road after 4 when the crate's body
    // is ignored. Starting at the crate's centre, it passes out of the box and meets the road
    // after 2.
    const Case cases[] = {
        {"through a trigger to the road", {0, 3, 0}, ~0u, nullptr, 3.0f},
        {"a person on a masked layer", {8, 3, 0}, notHuman, nullptr, 3.0f},
        {"a person on a seen layer", {8, 3, 0}, ~0u, nullptr, 2.0f},
        {"a sphere", {16, 3, 0}, ~0u, nullptr, 1.0f},
        {"a body", {24, 4, 0}, ~0u, nullptr, 1.0f},
        {"past the caller's own body", {24, 4, 0}, ~0u, crateBody, 4.0f},
        {"out of a box it starts in", {24, 2, 0}, ~0u, nullptr, 2.0f},
        {"too short", {0, 3, 0}, ~0u, nullptr, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The short ray starts 3 above the road and ends 0.5 short of it; the others have reach to
        // spare.
        const float reach = c.distance < 0 ? 2.5f : 10.0f;
        const auto h = down(world(), c.from, reach, c.mask, c.ignore);
        if (c.distance < 0) {
            EXPECT_FALSE(h.has_value());
        } else {
            // Must stop the test here, since the lines below dereference the optional.
            ASSERT_TRUE(h.has_value());
            EXPECT_NEAR(h->distance, c.distance, 1e-3f);
            ASSERT_NE(h->collider, nullptr);
        }
    }
}

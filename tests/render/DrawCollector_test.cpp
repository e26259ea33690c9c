/*
 * Checks the draw items a DrawCollector makes from the scene's mesh renderers: one item for a
 * primitive or an unknown model, one per part for a known model. The collect helper asks
 * SceneRenderables for the current list at each call, so a test changes the scene, collects again
 * and compares. Items are matched to model parts and renderers by position in the list, so the
 * tests also pin down the order of collection.
 */
#include <cmath>

#include <gtest/gtest.h>
#include <glm/gtc/epsilon.hpp>

#include "RenderFixture.h"
#include "engine/render/DrawCollector.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/ModelLibrary.h"
#include "engine/scene3d/SceneRenderables.h"

using namespace engine;

namespace {
// The collector is a member, so repeated passes within a test go through the same object, while
// GoogleTest builds a fresh fixture for the next test.
class DrawCollectorTest : public rendertest::RuntimeTest {
protected:
    MeshRenderer* renderer(const std::string& name, glm::vec3 position = glm::vec3(0.0f)) {
        GameObject* o = make(name);
        o->transform().setPosition(position);
        return o->addComponent<MeshRenderer>();
    }
    std::vector<DrawItem> collect() {
        std::vector<DrawItem> out;
        collector.collect(SceneRenderables::current().meshes(), out);
        return out;
    }
    DrawCollector collector;
};

bool near(glm::vec3 a, glm::vec3 b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }
}  // namespace

// Scaled by (2, 4, 2), the shape fits a box whose diagonal is sqrt(24), about 4.9, so the radius
// must be at least about 2.45. An alpha of 0.5 is what makes the item transparent.
TEST_F(DrawCollectorTest, PrimitiveKeepsItsMaterialAndBoundsItsScaledShape) {
    MeshRenderer* r = renderer("Box", {1, 2, 3});
    r->gameObject()->transform().setLocalScale({2, 4, 2});
    r->primitive = PrimitiveKind::Cylinder;
    r->color = {0.1f, 0.2f, 0.3f, 0.5f};
    r->emission = {1, 0, 0, 1};
    r->pattern = SurfacePattern::Stripes;
    r->textureOffset = {0.0f, 0.25f};
    r->gameObject()->setLayer(9);
    const auto items = collect();
    ASSERT_EQ(items.size(), 1u);
    const DrawItem& d = items[0];
    EXPECT_EQ(d.mesh, PrimitiveKind::Cylinder);
    EXPECT_TRUE(near(d.center, {1, 2, 3}));
    EXPECT_GE(d.radius, 0.5f * glm::length(glm::vec3(2, 4, 2)) - 1e-4f) << "the sphere must hold the whole shape";
    EXPECT_EQ(d.color, glm::vec4(0.1f, 0.2f, 0.3f, 0.5f));
    EXPECT_TRUE(d.transparent());
    EXPECT_EQ(d.emission, glm::vec3(1, 0, 0));
    EXPECT_EQ(d.pattern, SurfacePattern::Stripes);
    EXPECT_EQ(d.uvOffset, glm::vec2(0.0f, 0.25f));
    EXPECT_EQ(d.layer, 9);
}

TEST_F(DrawCollectorTest, ModelPartsFollowTheObjectAndTakeItsPaint) {
    const Model& car = *ModelLibrary::instance().find("Car");
    MeshRenderer* r = renderer("Car", {10, 0, 0});
    r->gameObject()->transform().setEulerAngles({0, 90, 0});  // the car's nose now points along +X
    r->model = "Car";

    auto items = collect();
    // This has to stop the test on a mismatch, because the loops below use the same index for
    // items and parts.
    ASSERT_EQ(items.size(), car.parts.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const ModelPart& p = car.parts[i];
        // A part ahead of the model's origin (+Z) is now at +X of the object.
        EXPECT_TRUE(near(items[i].center, glm::vec3(10 + p.position.z, p.position.y, -p.position.x))) << p.name;
        EXPECT_EQ(glm::vec3(items[i].color), glm::vec3(p.color)) << "white keeps the model's own paint";
    }

    r->color = {0.0f, 0.5f, 1.0f, 1.0f};
    items = collect();
    for (size_t i = 0; i < items.size(); ++i) {
        // Only parts marked as paint take the renderer's colour; glass or tyres, say, would keep
        // the model's own.
        const glm::vec3 expected = car.parts[i].paint ? glm::vec3(0.0f, 0.5f, 1.0f) : glm::vec3(car.parts[i].color);
        EXPECT_EQ(glm::vec3(items[i].color), expected) << car.parts[i].name;
    }
}

TEST_F(DrawCollectorTest, CentredModelHasTheMiddleOfItsBoundsOnItsOriginWhicheverWayItTurns) {
    // The box truck's origin is between its axles, behind the middle of its length.
    const Model& truck = *ModelLibrary::instance().find("Truck");
    const glm::vec3 middle = truck.boundsCenter();
    // If the middle lay on the origin along Z, centring would move nothing there and the test
    // would pass without proving anything.
    ASSERT_GT(std::abs(middle.z), 0.1f);
    MeshRenderer* r = renderer("Truck", {4, 0.3f, -2});
    r->model = "Truck";
    r->centred = true;
    Transform& t = r->gameObject()->transform();
    t.setLocalScale(glm::vec3(1.5f));
    for (const float yaw : {0.0f, 90.0f, 215.0f}) {
        SCOPED_TRACE(yaw);
        t.setEulerAngles({0, yaw, 0});
        // The 3x3 part of the matrix drops the translation, which is right for turning and scaling
        // an offset between two points.
        const glm::mat3 turnAndScale(t.localToWorld());
        const auto items = collect();
        ASSERT_EQ(items.size(), truck.parts.size());
        for (size_t i = 0; i < items.size(); ++i) {
            // Each part is drawn where it sits in the model, seen from the model's middle.
            const glm::vec3 drawnMiddle = items[i].center + turnAndScale * (middle - truck.parts[i].position);
            // Centring moves the model in X and Z only. Its height stays: with a middle 1 m above
            // the model's origin, the expected Y is 0.3 + 1.5 * 1 = 1.8.
            EXPECT_TRUE(near(drawnMiddle, {4, 0.3f + 1.5f * middle.y, -2})) << truck.parts[i].name;
        }
    }

    r->centred = false;
    t.setEulerAngles({0, 0, 0});
    const auto items = collect();
    EXPECT_TRUE(near(items[0].center, glm::vec3(4, 0.3f, -2) + 1.5f * truck.parts[0].position))
        << "uncentred, the model's own origin is on the object's";
}

TEST_F(DrawCollectorTest, UnknownModelIsABoxWithOneWarning) {
    rendertest::Warnings warnings;
    MeshRenderer* r = renderer("Typo");
    r->model = "Trukc";
    r->primitive = PrimitiveKind::Sphere;
    for (int i = 0; i < 3; ++i) {
        const auto items = collect();
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].mesh, PrimitiveKind::Box);
    }
    EXPECT_EQ(warnings.count("Trukc"), 1u);
}

TEST_F(DrawCollectorTest, OnlyShownRenderersAreDrawnAndMirroringIsNoted) {
    MeshRenderer* shown = renderer("Shown");
    MeshRenderer* hiddenParent = renderer("Child", {5, 0, 0});
    GameObject* parent = make("Parent");
    hiddenParent->gameObject()->setParent(parent);
    parent->setActive(false);
    renderer("Disabled")->setEnabled(false);
    MeshRenderer* flipped = renderer("Flipped");
    flipped->gameObject()->transform().setLocalScale({-1, 1, 1});

    const auto items = collect();
    // Of four renderers, the one under the inactive parent and the disabled one are left out.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FALSE(items[0].mirrored);
    EXPECT_TRUE(items[1].mirrored) << "a negative scale turns the triangles inside out";

    parent->setActive(true);
    EXPECT_EQ(collect().size(), 3u);
    engine::destroy(shown->gameObject());
    // The object has to be gone from the list after this tick; nothing is claimed about the time
    // between destroy and the tick.
    rt.tick(0.01f);
    EXPECT_EQ(collect().size(), 2u);
}

#include <gtest/gtest.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/DetailPicker.h"
#include "engine/render/ViewSetup.h"

using namespace engine;

namespace {

DrawItem shape(PrimitiveKind kind, glm::vec3 at, glm::vec3 scale) {
    DrawItem d;
    d.mesh = kind;
    d.world = glm::scale(glm::translate(glm::mat4(1.0f), at), scale);
    d.center = at;
    d.radius = 0.5f * glm::length(scale);
    return d;
}

// A 720 pixel high view with a 90 degree field: a metre at a metre's distance spans
// 360 pixels from the middle to the edge.
ViewSetup view(float coarseBelow) {
    ViewSetup v;
    v.height = 720;
    v.width = 1280;
    v.projection = glm::perspectiveLH_NO(glm::radians(90.0f), 1280.0f / 720.0f, 0.1f, 500.0f);
    v.coarseShapesBelow = coarseBelow;
    return v;
}

}  // namespace

TEST(DetailPicker, RoundShapesTooSmallOnScreenAreCutCoarser) {
    struct Case {
        const char* what;
        DrawItem item;
        ShapeDetail expected;
    };
    const Case cases[] = {
        // Half a metre of radius at 10 m: 18 pixels.
        {"a ball near by", shape(PrimitiveKind::Sphere, {0, 0, 10}, glm::vec3(1.0f)), ShapeDetail::Fine},
        // The same at 40 m: 4.5 pixels.
        {"the ball far off", shape(PrimitiveKind::Sphere, {0, 0, 40}, glm::vec3(1.0f)), ShapeDetail::Coarse},
        // A pole 8 m long but 0.2 m thick: its round section is what strays, not its length.
        {"a thin tall pole", shape(PrimitiveKind::Cylinder, {0, 0, 10}, {0.2f, 8.0f, 0.2f}), ShapeDetail::Coarse},
        {"a thick squat drum", shape(PrimitiveKind::Cylinder, {0, 0, 10}, {3.0f, 0.2f, 3.0f}), ShapeDetail::Fine},
        // A capsule is round about its length like a cylinder.
        {"a far capsule", shape(PrimitiveKind::Capsule, {0, 0, 60}, {0.5f, 2.0f, 0.5f}), ShapeDetail::Coarse},
        // A sphere squashed flat is still round along its long axes.
        {"a flattened sphere", shape(PrimitiveKind::Sphere, {0, 0, 10}, {0.1f, 2.0f, 0.1f}), ShapeDetail::Fine},
        // Shapes with flat faces have no coarser form.
        {"a far box", shape(PrimitiveKind::Box, {0, 0, 200}, glm::vec3(0.1f)), ShapeDetail::Fine},
        {"a far wedge", shape(PrimitiveKind::Wedge, {0, 0, 200}, glm::vec3(0.1f)), ShapeDetail::Fine},
    };
    const DetailPicker picker = DetailPicker::forView(view(8.0f));
    for (const Case& c : cases) EXPECT_EQ(picker.pick(c.item), c.expected) << c.what;
}

TEST(DetailPicker, NoThresholdKeepsEveryShapeFine) {
    const DetailPicker picker = DetailPicker::forView(view(0.0f));
    EXPECT_EQ(picker.pick(shape(PrimitiveKind::Sphere, {0, 0, 400}, glm::vec3(0.01f))), ShapeDetail::Fine);
}

// In a parallel projection (a plan, a shadow map) distance changes nothing.
TEST(DetailPicker, InAParallelProjectionOnlySizeCounts) {
    const DetailPicker map = DetailPicker::forMap(2048.0f / 140.0f, 4.0f, 0.0f);  // about 14.6 texels a metre
    EXPECT_EQ(map.pick(shape(PrimitiveKind::Cylinder, {0, 0, 1}, {0.3f, 5.0f, 0.3f})), ShapeDetail::Coarse);
    EXPECT_EQ(map.pick(shape(PrimitiveKind::Cylinder, {0, 0, 500}, {1.0f, 5.0f, 1.0f})), ShapeDetail::Fine);

    ViewSetup plan;
    plan.height = 200;
    plan.projection = glm::orthoLH_NO(-50.0f, 50.0f, -50.0f, 50.0f, 0.1f, 500.0f);  // 2 pixels a metre
    plan.coarseShapesBelow = 8.0f;
    const DetailPicker picker = DetailPicker::forView(plan);
    EXPECT_EQ(picker.pick(shape(PrimitiveKind::Sphere, {0, 0, 1}, glm::vec3(6.0f))), ShapeDetail::Coarse);
    EXPECT_EQ(picker.pick(shape(PrimitiveKind::Sphere, {0, 0, 400}, glm::vec3(10.0f))), ShapeDetail::Fine);
}

// What spans less than the threshold's pixels of radius is left out; the whole item's
// bounds count, so a long thin pole stays however thin it is.
TEST(DetailPicker, ItemsUnderAPixelAreLeftOut) {
    ViewSetup v = view(0.0f);
    v.hideShapesBelow = 0.5f;
    const DetailPicker picker = DetailPicker::forView(v);
    EXPECT_TRUE(picker.hides(shape(PrimitiveKind::Box, {0, 0, 300}, glm::vec3(0.3f))));  // 0.3 pixels
    EXPECT_FALSE(picker.hides(shape(PrimitiveKind::Box, {0, 0, 100}, glm::vec3(0.3f))));  // 1 pixel
    EXPECT_FALSE(picker.hides(shape(PrimitiveKind::Cylinder, {0, 0, 300}, {0.05f, 6.0f, 0.05f})));
    EXPECT_FALSE(DetailPicker::forView(view(0.0f)).hides(shape(PrimitiveKind::Box, {0, 0, 400}, glm::vec3(0.01f))));
    EXPECT_TRUE(DetailPicker::forMap(10.0f, 0.0f, 1.0f).hides(shape(PrimitiveKind::Sphere, {}, glm::vec3(0.1f))));
}

/*
 * Checks what a camera sees and which camera counts, using points and settings whose answers can
 * be worked out by hand. The first tests take one camera through its matrices, viewport points,
 * layer distances and clip planes. The last two use several at once, because Camera::live() and
 * Camera::anySees() choose among the enabled cameras and so depend on enabling, hiding and
 * destroying. Destroyed cameras are followed by a tick before the result is checked.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/scene3d/Camera.h"

using namespace engine;

namespace {
class CameraTest : public rendertest::RuntimeTest {
protected:
    // With the defaults the camera sits at the origin looking along +Z, so a point's world z is
    // also its depth.
    Camera* camera(const std::string& name, glm::vec3 position = glm::vec3(0.0f), glm::vec3 euler = glm::vec3(0.0f)) {
        GameObject* o = make(name);
        o->transform().setPosition(position);
        o->transform().setEulerAngles(euler);
        return o->addComponent<Camera>();
    }
};
}  // namespace

TEST_F(CameraTest, ViewportPointsFollowTheGameAxes) {
    Camera* c = camera("Cam");
    struct Case {
        glm::vec3 world;
        bool right, up;
    };
    // Only the side of the centre is compared, so the cases hold whatever the field of view: {3,
    // -2, 8} must land right of 0.5 and below it.
    for (const Case& k : {Case{{2, 1, 10}, true, true}, Case{{-2, -1, 10}, false, false}, Case{{3, -2, 8}, true, false}}) {
        const auto p = c->worldToViewportPoint(k.world, 16.0f / 9.0f);
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->x > 0.5f, k.right) << k.world.x;
        EXPECT_EQ(p->y > 0.5f, k.up) << k.world.y;
        EXPECT_FLOAT_EQ(p->z, k.world.z);
    }
    EXPECT_FALSE(c->worldToViewportPoint({0, 0, -5}, 1.0f).has_value()) << "behind the camera";

    // Turned to look along +X, the world's +Z is on its left.
    c->transform().setEulerAngles({0, 90, 0});
    // After the quarter turn the depth runs along x, so this point is 10 ahead and 3 to the left.
    const auto left = c->worldToViewportPoint({10, 0, 3}, 1.0f);
    ASSERT_TRUE(left.has_value());
    EXPECT_LT(left->x, 0.5f);
}

// The renderer culls back faces with clockwise fronts; the meshes' outward faces must
// come out clockwise through the camera's matrices, or every shape is drawn inside out.
TEST_F(CameraTest, OutwardFacesAppearClockwiseOnScreen) {
    Camera* c = camera("Cam", {0.3f, 0.4f, -3.0f});
    const glm::mat4 vp = c->projectionMatrix(1.0f) * c->viewMatrix();
    const MeshData box = makePrimitiveMesh(PrimitiveKind::Box);
    int facing = 0;
    for (size_t t = 0; t < box.indices.size(); t += 3) {
        glm::vec2 s[3];
        for (int i = 0; i < 3; ++i) {
            const glm::vec4 clip = vp * glm::vec4(box.vertices[box.indices[t + i]].position, 1.0f);
            // The divide by w gives screen positions, and keeps the winding only while w is
            // positive, so the box has to lie in front of the camera.
            s[i] = glm::vec2(clip) / clip.w;
        }
        // Twice the signed area, negative for clockwise with y pointing up: (0,0), (0,1), (1,0)
        // gives 0 * 0 - 1 * 1 = -1.
        const float area = (s[1].x - s[0].x) * (s[2].y - s[0].y) - (s[2].x - s[0].x) * (s[1].y - s[0].y);
        const glm::vec3 n = box.vertices[box.indices[t]].normal;
        const glm::vec3 toEye = c->transform().position() - box.vertices[box.indices[t]].position;
        // A face is turned to the camera when its normal points to the eye's side of its plane;
        // one vertex is enough to tell. Faces turned away wind the other way on screen and are
        // left out.
        if (glm::dot(n, toEye) > 0.0f) {
            ++facing;
            EXPECT_LT(area, 0.0f) << "a face towards the camera must wind clockwise";
        }
    }
    // If no face passed the test above, the loop would have checked nothing.
    EXPECT_GT(facing, 0);
}

TEST_F(CameraTest, CullDistancePerLayerNeverBeyondFarClip) {
    Camera* c = camera("Cam");
    c->farClip = 500.0f;
    c->setLayerCullDistance(9, 200.0f);
    c->setLayerCullDistance(10, 900.0f);
    c->setLayerCullDistance(40, 10.0f);  // no such layer: ignored
    struct Case {
        int layer;
        float expected;
    };
    // The smaller of layer distance and far clip wins: layer 10 asks for 900 and gets 500. Layers
    // without a distance of their own, and the invalid -1, fall back to the far clip.
    for (const Case& k : {Case{9, 200.0f}, Case{10, 500.0f}, Case{0, 500.0f}, Case{31, 500.0f}, Case{-1, 500.0f}}) {
        EXPECT_FLOAT_EQ(c->cullDistance(k.layer), k.expected) << "layer " << k.layer;
    }
    // Bit n of the mask stands for layer n. Layer 32 has no bit and is refused, while -1 sets
    // every bit, including the sign bit that is layer 31.
    c->cullingMask = (1 << 0) | (1 << 9);
    EXPECT_TRUE(c->drawsLayer(9));
    EXPECT_FALSE(c->drawsLayer(10));
    EXPECT_FALSE(c->drawsLayer(32));
    c->cullingMask = -1;
    EXPECT_TRUE(c->drawsLayer(31));
}

TEST_F(CameraTest, BrokenClipPlanesStillGiveFiniteMatrices) {
    Camera* c = camera("Cam");
    // Equal planes, planes in the wrong order with no field of view, and a negative near plane
    // with an angle beyond a full turn. The aspect of 0 passed below is a further division by zero
    // to survive.
    for (auto [n, f, fov] : {std::tuple{0.0f, 0.0f, 60.0f}, std::tuple{10.0f, 1.0f, 0.0f}, std::tuple{-1.0f, 5.0f, 400.0f}}) {
        c->nearClip = n;
        c->farClip = f;
        c->fieldOfView = fov;
        const glm::mat4 p = c->projectionMatrix(0.0f);
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) EXPECT_TRUE(std::isfinite(p[i][j]));
    }
}

TEST_F(CameraTest, LiveCameraIsTheDeepestEnabledOneFillingTheWindow) {
    EXPECT_EQ(Camera::live(), nullptr);
    Camera* a = camera("A");
    Camera* b = camera("B");
    b->depth = 2.0f;
    Camera* corner = camera("Corner");
    // Corner is the deepest of all but covers only part of the window, and Hidden is deeper than B
    // but inactive, so B must win over both.
    corner->depth = 9.0f;
    corner->viewportSize = {0.3f, 0.3f};
    Camera* hidden = camera("Hidden");
    hidden->depth = 5.0f;
    hidden->gameObject()->setActive(false);
    EXPECT_EQ(Camera::live(), b);
    b->setEnabled(false);
    EXPECT_EQ(Camera::live(), a);
    // Once A is gone, Corner is the only enabled camera left, and it still must not be picked as a
    // substitute.
    engine::destroy(a->gameObject());
    rt.tick(0.01f);
    EXPECT_EQ(Camera::live(), nullptr);
}

TEST_F(CameraTest, AnySeesAsksTheEnabledCamerasEachWithItsOwnView) {
    // The list of enabled cameras is kept as cameras are enabled, disabled, hidden and
    // destroyed; whether a point is seen is each camera's own view test.
    const glm::vec3 ahead{0, 0, 10}, behind{0, 0, -10}, far{0, 0, 500}, aside{50, 0, 10};
    constexpr int kLayer = 3;
    constexpr float kAspect = 16.0f / 9.0f;
    auto seen = [&](const glm::vec3& p, int layer) { return Camera::anySees(p, layer, kAspect); };
    EXPECT_FALSE(seen(ahead, kLayer)) << "no camera yet";

    Camera* front = camera("Front");
    // This distance is why the point 500 ahead is unseen on layer 3 yet seen on layer 0, which
    // reaches to the far clip.
    front->setLayerCullDistance(kLayer, 100.0f);
    struct Case {
        glm::vec3 point;
        int layer;
        bool expected;
    };
    // The point aside is 50 across at depth 10, nearly 79 degrees off the axis; layer 40 does not
    // exist, so even a point straight ahead is unseen on it.
    const Case cases[] = {
        {ahead, kLayer, true},  {behind, kLayer, false}, {far, kLayer, false},
        {far, 0, true},         {aside, kLayer, false},  {ahead, 40, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(seen(c.point, c.layer), c.expected) << c.point.x << "," << c.point.z << " layer " << c.layer;
    }
    front->cullingMask = ~(1 << kLayer);
    EXPECT_FALSE(seen(ahead, kLayer)) << "a layer the camera does not draw";
    // Restored, or the later checks of the point ahead would fail because of the mask.
    front->cullingMask = -1;

    // Front never sees the point behind, so from here that answer follows this camera's state
    // alone.
    Camera* back = camera("Back", glm::vec3(0.0f), {0, 180, 0});
    EXPECT_TRUE(seen(behind, kLayer));
    back->setEnabled(false);
    EXPECT_FALSE(seen(behind, kLayer));
    back->setEnabled(true);
    back->gameObject()->setActive(false);
    EXPECT_FALSE(seen(behind, kLayer));
    back->gameObject()->setActive(true);
    EXPECT_TRUE(seen(behind, kLayer));
    engine::destroy(back->gameObject());
    rt.tick(0.01f);
    EXPECT_FALSE(seen(behind, kLayer));
    EXPECT_TRUE(seen(ahead, kLayer));

    // A camera drawing into a corner of the window sees through that corner only.
    front->viewportSize = {0.5f, 1.0f};
    EXPECT_TRUE(seen(ahead, kLayer));
    // Half the width at full height halves the aspect from 1.78 to 0.89, and with it how far
    // sideways the camera sees. The point's slope of 8 / 10 = 0.8 falls between the two limits.
    EXPECT_FALSE(seen({8, 0, 10}, kLayer)) << "inside the full window's view, outside the half-width one";
}

#include <map>
#include <tuple>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/render/PrimitiveMeshes.h"

using namespace engine;

namespace {

// Positions rounded, so the same corner from two faces counts as one point.
std::tuple<int, int, int> key(glm::vec3 p) {
    // Rounds to thousandths: 0.4999996 and 0.5 both become 500. Without it, float noise would
    // split a shared corner and report holes that are not there.
    return {int(std::lround(p.x * 1000)), int(std::lround(p.y * 1000)), int(std::lround(p.z * 1000))};
}

// Every shape in both of its forms: the coarse one is drawn far off and must hold
// together just the same.
class PrimitiveMeshTest : public ::testing::TestWithParam<std::tuple<PrimitiveKind, ShapeDetail>> {};

MeshData meshOf(const std::tuple<PrimitiveKind, ShapeDetail>& p) {
    return makePrimitiveMesh(std::get<0>(p), std::get<1>(p));
}

}  // namespace

TEST_P(PrimitiveMeshTest, TrianglesFaceOutwardsInsideTheUnitCube) {
    const MeshData m = meshOf(GetParam());
    ASSERT_FALSE(m.indices.empty());
    ASSERT_EQ(m.indices.size() % 3, 0u);
    for (const MeshVertex& v : m.vertices) {
        EXPECT_LE(glm::length(glm::max(glm::abs(v.position) - 0.5f, glm::vec3(0.0f))), 1e-5f);
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
    }
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        ASSERT_LT(m.indices[t + 2], m.vertices.size());
        const MeshVertex& a = m.vertices[m.indices[t]];
        const MeshVertex& b = m.vertices[m.indices[t + 1]];
        const MeshVertex& c = m.vertices[m.indices[t + 2]];
        const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        ASSERT_GT(glm::length(face), 0.0f) << "degenerate triangle " << t / 3;
        EXPECT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.0f) << "triangle " << t / 3 << " faces inwards";
    }
}

// A missing face shows as a hole in the game; on a closed shape every edge is shared
// by exactly two triangles, running opposite ways.
TEST_P(PrimitiveMeshTest, ClosedShapesHaveNoHoles) {
    if (std::get<0>(GetParam()) == PrimitiveKind::Plane) GTEST_SKIP() << "a plane is open by nature";
    const MeshData m = meshOf(GetParam());
    std::map<std::pair<std::tuple<int, int, int>, std::tuple<int, int, int>>, int> edges;
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        for (int e = 0; e < 3; ++e) {
            const auto a = key(m.vertices[m.indices[t + e]].position);
            const auto b = key(m.vertices[m.indices[t + (e + 1) % 3]].position);
            edges[{a, b}] += 1;
        }
    }
    for (const auto& [edge, n] : edges) {
        const auto reverse = std::make_pair(edge.second, edge.first);
        EXPECT_EQ(n, 1) << "an edge used twice the same way";
        EXPECT_EQ(edges.count(reverse), 1u) << "an edge with no neighbour: a hole";
    }
}

INSTANTIATE_TEST_SUITE_P(AllShapes, PrimitiveMeshTest,
                         ::testing::Combine(::testing::Values(PrimitiveKind::Box, PrimitiveKind::Cylinder,
                                                              PrimitiveKind::Sphere, PrimitiveKind::Capsule,
                                                              PrimitiveKind::Plane, PrimitiveKind::Wedge),
                                            ::testing::Values(ShapeDetail::Fine, ShapeDetail::Coarse)),
                         [](const auto& info) {
                             return EnumNames<PrimitiveKind>::names()[size_t(std::get<0>(info.param))] +
                                    (std::get<1>(info.param) == ShapeDetail::Coarse ? "Coarse" : "Fine");
                         });

// The coarse form is there to save points: a round shape has far fewer of them, a
// shape with flat faces is the very same.
TEST(PrimitiveMesh, CoarseRoundShapesHaveFewerPoints) {
    for (PrimitiveKind k : {PrimitiveKind::Cylinder, PrimitiveKind::Sphere, PrimitiveKind::Capsule}) {
        EXPECT_LT(makePrimitiveMesh(k, ShapeDetail::Coarse).vertices.size() * 3,
                  makePrimitiveMesh(k, ShapeDetail::Fine).vertices.size() * 2)
            << EnumNames<PrimitiveKind>::names()[size_t(k)];
    }
    EXPECT_EQ(makePrimitiveMesh(PrimitiveKind::Box, ShapeDetail::Coarse).vertices.size(),
              makePrimitiveMesh(PrimitiveKind::Box).vertices.size());
}

TEST(PrimitiveMesh, PlaneFacesUpAndWedgeRisesTowardsPlusZ) {
    for (const MeshVertex& v : makePrimitiveMesh(PrimitiveKind::Plane).vertices) {
        EXPECT_EQ(v.normal, glm::vec3(0, 1, 0));
        EXPECT_EQ(v.position.y, 0.0f);
    }
    for (const MeshVertex& v : makePrimitiveMesh(PrimitiveKind::Wedge).vertices) {
        if (v.position.y > 0.49f) {
            EXPECT_GT(v.position.z, 0.49f) << "the high edge belongs at +Z";
        }
    }
}

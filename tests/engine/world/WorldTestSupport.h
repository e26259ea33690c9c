#pragma once

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/world/nav/NavGeometry.h"
#include "engine/world/nav/NavMesh.h"

namespace worldtest {

// A run with a simulated clock, stepped at 60 frames per game second.
struct WorldTest : ::testing::Test {
    engine::Clock clock = engine::Clock::simulated({});
    engine::Runtime rt{clock, 1};

    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) rt.tick(dt);
    }
    void seconds(float s) { frames(int(s * 60.0f + 0.5f)); }
    engine::NavMesh& mesh() { return rt.service<engine::NavMesh>(); }
};

// A 40 m square floor with a solid wall across the middle: x in [-0.5, 0.5],
// z in [-12, 12], 3 m tall. Walking from x = -8 to x = 8 means going round an end.
inline engine::NavGeometry floorWithWall() {
    engine::NavGeometry g;
    g.addBox({0, 0, 0}, {40, 0, 40}, engine::NavMesh::kWalkableArea);
    g.addBox({0, 1.5f, 0}, {1, 3, 24}, engine::NavMesh::kNothingArea);
    return g;
}

inline bool insideWall(const glm::vec3& p) { return std::abs(p.x) < 0.5f && std::abs(p.z) < 12.0f; }

}  // namespace worldtest

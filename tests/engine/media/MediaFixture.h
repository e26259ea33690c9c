#pragma once

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "support/TestRuntime.h"

namespace mediatest {

// A running game at a steady 1/60 s frame, with helpers that drive it by seconds.
struct MediaTest : ::testing::Test {
    static constexpr float kFrame = 1.0f / 60.0f;
    testsupport::TestRuntime run;

    engine::Runtime& rt() { return run.rt(); }
    void frames(int n) { run.frames(n, kFrame); }
    void seconds(double s) { run.seconds(s, kFrame); }
    engine::GameObject* object(const char* name = "Thing") { return engine::GameObject::create(name); }
};

}  // namespace mediatest

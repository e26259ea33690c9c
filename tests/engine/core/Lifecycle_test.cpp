#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {
std::vector<std::string>* g_log = nullptr;

struct Probe : Component {
    std::string tag;
    void awake() override { g_log->push_back(tag + ".awake"); }
    void onEnable() override { g_log->push_back(tag + ".enable"); }
    void start() override { g_log->push_back(tag + ".start"); }
    void update() override { g_log->push_back(tag + ".update"); }
    void lateUpdate() override { g_log->push_back(tag + ".late"); }
    void onDisable() override { g_log->push_back(tag + ".disable"); }
    void onDestroy() override { g_log->push_back(tag + ".destroy"); }
};

struct LifecycleTest : ::testing::Test {
    Clock clock = Clock::simulated({});
    Runtime rt{clock, 1};
    std::vector<std::string> log;
    void SetUp() override { g_log = &log; }
    void TearDown() override { g_log = nullptr; }
};
}  // namespace

TEST_F(LifecycleTest, CreatedShownRunsAwakeEnableThenStartBeforeFirstUpdate) {
    GameObject* o = GameObject::create("A");
    auto* p = o->addComponent<Probe>();
    p->tag = "a";
    log.clear();
    rt.tick(0.01f);
    EXPECT_EQ(log, (std::vector<std::string>{"a.start", "a.update", "a.late"}));
}

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/ContentLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "game/GameTypes.h"
#include "game/flow/LoadScene.h"
#include "support/TestRuntime.h"

namespace {

// Scenes that are empty and read at once; any other name is missing.
class InstantLoader : public engine::ContentLoader {
public:
    struct Empty : engine::PreparedScene {
        void build(engine::Scene&) const override {}
    };
    std::shared_ptr<const engine::PreparedScene> prepareScene(const std::string& name) override {
        if (name != "Next") throw engine::ContentError("no scene " + name);
        return std::make_shared<Empty>();
    }
    bool hasScene(const std::string& name) const override { return name == "Next"; }
    engine::GameObject* instantiateTemplate(const std::string&, engine::GameObject*) override { return nullptr; }
    engine::GameObject* clone(const engine::GameObject&, engine::GameObject*) override { return nullptr; }
};

class LoadSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::registerGameTypes();
        run.rt().setLoader(std::make_unique<InstantLoader>());
        run.rt().scenes().setFinishLoadsEachFrame(true);
        makeScreen();
    }

    // A hidden loading screen in the active scene, as scenes hold it.
    void makeScreen() {
        screen = engine::GameObject::create("LoadingScreen");
        screen->setActive(false);
        bar = screen->addComponent<engine::Image>();
        loader = screen->addComponent<game::LoadScene>();
        loader->FillImage = bar;
    }

    bool switched() { return run.rt().scenes().activeScene()->name() == "Next"; }

    testsupport::TestRuntime run;
    engine::GameObject* screen = nullptr;
    engine::Image* bar = nullptr;
    game::LoadScene* loader = nullptr;
};

TEST_F(LoadSceneTest, AnInstantSceneStillWaitsTheMinimumTime) {
    game::LoadScene::SceneName() = "Next";
    screen->setActive(true);
    run.seconds(2.9);
    EXPECT_FALSE(switched());
    EXPECT_NEAR(bar->fillAmount(), 2.9f / 3.0f, 0.02f);
    run.seconds(0.2);
    EXPECT_TRUE(switched());
}

TEST_F(LoadSceneTest, HalfWayIsNoticedOnlyWhenAFrameLandsInIt) {
    struct Case {
        float frameTime;
        bool noticed;
    };
    // 0.25 s frames land on 1.5 s (p = 0.5); a third of a second steps from 1.33 s to
    // 1.67 s, over the whole window from 0.5 to 0.55.
    const Case cases[] = {{1.0f / 60.0f, true}, {0.25f, true}, {1.0f / 3.0f, false}};
    for (const auto& c : cases) {
        run.rt().scenes().resetActive("Test");
        makeScreen();
        game::LoadScene::SceneName() = "Next";
        // The first step runs as the screen is shown, with the frame time of that frame.
        run.frames(1, c.frameTime);
        screen->setActive(true);
        bool noticed = false;
        for (int i = 0; i < 400 && !switched(); ++i) {
            if (loader->Onetime) noticed = true;
            run.frames(1, c.frameTime);
        }
        EXPECT_TRUE(switched()) << c.frameTime;
        EXPECT_EQ(noticed, c.noticed) << c.frameTime;
    }
}

TEST_F(LoadSceneTest, AMissingSceneHidesTheScreenAndKeepsTheCurrentOne) {
    game::LoadScene::SceneName() = "Nowhere";
    screen->setActive(true);
    run.seconds(4.0);
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_EQ(run.rt().scenes().activeScene()->name(), "Test");

    // Shown again with a scene that exists, it starts over and gets there.
    game::LoadScene::SceneName() = "Next";
    screen->setActive(true);
    EXPECT_LT(loader->elapsed(), 0.1f);
    run.seconds(3.1);
    EXPECT_TRUE(switched());
}

TEST_F(LoadSceneTest, TheSharedNameBelongsToOneRun) {
    game::LoadScene::SceneName() = "Next";
    run.restart();
    EXPECT_EQ(game::LoadScene::SceneName(), "");
}

}  // namespace

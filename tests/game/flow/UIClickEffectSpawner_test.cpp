/*
 * Checks the spawner that drops a short-lived effect where the pointer is pressed, asks for the
 * notification permission on devices that need it, and converts pointer positions to canvas
 * positions. The first two tests wire a canvas with an inactive template through place() and run
 * frames; the last one calls the static conversion directly, with no runtime.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/content/JsonContentLoader.h"
#include "engine/core/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTypes.h"
#include "game/flow/UIClickEffectSpawner.h"
#include "support/TestRuntime.h"

namespace {

class ClickEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::registerEngineTypes();
        game::registerGameTypes();
        run.rt().setLoader(std::make_unique<engine::JsonContentLoader>(std::vector<std::filesystem::path>{}));
    }

    // Returns the canvas because spawned effects become its children, which is how a test counts
    // them. The template is child 0, so the first effect is child 1.
    engine::GameObject* place() {
        auto* canvas = engine::GameObject::create("TapEffects");
        canvas->setActive(false);
        canvas->addComponent<engine::Canvas>();
        auto* ripple = engine::GameObject::create("Ripple", canvas);
        ripple->setActive(false);
        ripple->addComponent<engine::RectTransform>();
        auto* s = canvas->addComponent<game::UIClickEffectSpawner>();
        s->clickEffectTemplate = ripple;
        s->canvas = canvas;
        canvas->setActive(true);
        return canvas;
    }

    void tap(glm::vec2 at) {
        auto& input = engine::Input::current();
        // The press is set before the frame runs so that the spawner's update can see it. The
        // release is set afterwards without a frame of its own, which leaves the button up for the
        // next tap.
        input.beginFrame();
        input.setMousePosition(at);
        input.setKey(engine::KeyCode::Mouse0, true);
        run.frames(1);
        input.beginFrame();
        input.setKey(engine::KeyCode::Mouse0, false);
    }

    testsupport::TestRuntime run;
};

TEST_F(ClickEffectTest, OneEffectPerTapEvenWhenALaterSceneBringsAnotherSpawner) {
    engine::GameObject* first = place();
    run.frames(1);
    run.rt().scenes().resetActive("Next");
    place();
    run.frames(1);

    tap({960.0f, 540.0f});
    // The template plus one effect makes 2.
    ASSERT_EQ(first->childCount(), 2u);
    const engine::GameObject* effect = first->child(1);
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_EQ(effect->getComponent<engine::RectTransform>()->anchoredPosition, glm::vec2(0.0f, 0.0f));

    // Effects remove themselves, so a long session does not pile them up.
    run.seconds(1.0);
    EXPECT_EQ(first->childCount(), 1u);
}

TEST_F(ClickEffectTest, AsksForTheNotificationPermissionOnceWhereItExists) {
    struct Case {
        int sdk;
        size_t requests;
    };
    // Android asks for this permission at run time from level 33, so the cases sit on both sides
    // of that limit.
    for (const Case c : {Case{32, 0}, Case{33, 1}, Case{34, 1}}) {
        // Each case needs its own run, since a request made in one would count in the next. The
        // loader is set again for the new runtime, and the device level goes in before the spawner
        // starts.
        run.restart();
        run.rt().setLoader(std::make_unique<engine::JsonContentLoader>(std::vector<std::filesystem::path>{}));
        auto& device = run.rt().service<engine::Device>();
        device.setSdkLevel(c.sdk);
        place();
        run.frames(1);
        place();
        run.frames(1);
        EXPECT_EQ(device.permissionRequests().size(), c.requests) << c.sdk;
    }
}

TEST(ClickEffectPointTest, PointerMapsToTheCanvasCentre) {
    using game::UIClickEffectSpawner;
    const glm::vec2 ref{1920.0f, 1080.0f};
    // The canvas is 1.5 times the screen here. The corner lies 640 left of and 360 below the
    // centre, which gives -960 and -540.
    EXPECT_EQ(UIClickEffectSpawner::toCanvasPoint({640.0f, 360.0f}, {1280.0f, 720.0f}, ref), glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(UIClickEffectSpawner::toCanvasPoint({0.0f, 0.0f}, {1280.0f, 720.0f}, ref), glm::vec2(-960.0f, -540.0f));
    // A screen without size yields the centre instead of a division by zero.
    EXPECT_EQ(UIClickEffectSpawner::toCanvasPoint({10.0f, 10.0f}, {0.0f, 0.0f}, ref), glm::vec2(0.0f, 0.0f));
}

}  // namespace

/*
 * Checks when Button::press goes through and in which order its effects happen, judging by its
 * return value, a click counter and the probe's call log. A press first needs the object, the
 * component and the canvas groups on or above it to permit use. It then raises onClick, which runs
 * the persistent bindings before the listeners. The refusal table builds a new Screen for each
 * case, while the other tests use the one inherited by the fixture.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "UiTestFixture.h"

using namespace engine;
using uitest::calls;

namespace {

// A button on a panel, counting the clicks that reach its listener.
struct Screen {
    GameObject* panel = GameObject::create("Panel");
    GameObject* object = GameObject::create("Ok", panel);
    Button* button = object->addComponent<Button>();
    int clicks = 0;

    Screen() { button->onClick.addListener([this] { ++clicks; }); }
    // The listener captures this, so a copied Screen would share the button while its clicks went
    // on being counted in the original.
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
};

// The base order matters: UiTest is constructed before Screen creates its objects and is destroyed
// after Screen.
struct ButtonTest : uitest::UiTest, Screen {};

struct RefusalCase {
    const char* name;
    std::function<void(Screen&)> arrange;
};

}  // namespace

TEST_F(ButtonTest, PressRefusedWhileTheButtonCannotBeUsed) {
    const std::vector<RefusalCase> cases = {
        {"object hidden", [](Screen& t) { t.object->setActive(false); }},
        {"parent hidden", [](Screen& t) { t.panel->setActive(false); }},
        {"component disabled", [](Screen& t) { t.button->setEnabled(false); }},
        {"not interactable", [](Screen& t) { t.button->interactable = false; }},
        {"locked group above", [](Screen& t) { t.panel->addComponent<CanvasGroup>()->interactable = false; }},
        {"locked group on itself", [](Screen& t) { t.object->addComponent<CanvasGroup>()->interactable = false; }},
        {"locked group two levels up",
         [](Screen& t) {
             GameObject* outer = GameObject::create("Outer");
             outer->addComponent<CanvasGroup>()->interactable = false;
             t.panel->setParent(outer);
             t.panel->addComponent<CanvasGroup>();  // an open group nearer does not unlock it
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Separate from the fixture's own panel and button, so that what one case hides or locks
        // cannot make the next case pass.
        Screen t;
        c.arrange(t);
        EXPECT_FALSE(t.button->isUsable());
        EXPECT_FALSE(t.button->press());
        EXPECT_EQ(t.clicks, 0);
    }
}

TEST_F(ButtonTest, GroupsThatDoNotLockLeaveTheButtonUsable) {
    auto* open = panel->addComponent<CanvasGroup>();
    open->alpha = 0.0f;              // invisible is not locked
    open->blocksRaycasts = false;    // neither is click-through
    auto* disabledLock = object->addComponent<CanvasGroup>();
    disabledLock->interactable = false;
    disabledLock->setEnabled(false);  // a disabled group counts for nothing

    EXPECT_TRUE(button->isUsable());
    EXPECT_TRUE(button->press());
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, PressRunsBindingsInOrderThenListenersInOrder) {
    GameObject* target = GameObject::create("Target");
    target->addComponent<uitest::Probe>();
    button->onClick.persistent = {
        Binding{target, "UiTestProbe.SetCount", int32_t{1}},
        Binding{target, "UiTestProbe.Ping", {}},
        Binding{target, "UiTestProbe.SetCount", int32_t{2}},
    };
    // Drops the counting listener added by Screen. The persistent bindings assigned just above are
    // stored apart from listeners and survive this, as the expected "count 1", "ping", "count 2"
    // shows.
    button->onClick.removeAllListeners();
    button->onClick.addListener([] { calls().push_back("listener 1"); });
    button->onClick.addListener([] { calls().push_back("listener 2"); });

    EXPECT_TRUE(button->press());
    EXPECT_EQ(calls(), (std::vector<std::string>{"count 1", "ping", "count 2", "listener 1", "listener 2"}));
}

// The outer press counts one click and then reaches the handler, whose own press returns false.
// Were it accepted, each press would start another and the recursion would not end.
TEST_F(ButtonTest, ClickReachingTheSameButtonFromItsHandlersIsRefused) {
    std::vector<bool> innerResults;
    button->onClick.addListener([&] { innerResults.push_back(button->press()); });

    EXPECT_TRUE(button->press());
    EXPECT_EQ(innerResults, std::vector<bool>{false});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button->press());  // and the guard is released afterwards
    EXPECT_EQ(clicks, 2);
}

/*
 * Exercises bindings, each a target object, a "Type.Operation" name and an optional argument, both
 * called directly and raised through UI events. A probe component on the target records what
 * actually ran in calls(), while failures to run appear as lines in problems(). Tests note the
 * size of problems() beforehand and compare the growth, so earlier lines do not disturb the count.
 * Destroyed objects need a tick before they are really gone, so tests about them destroy, tick and
 * then call. The last test leaves bindings aside and checks listeners added in code.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/ui/Binding.h"
#include "engine/ui/Button.h"
#include "engine/ui/SceneBindings.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiEvent.h"
#include "UiTestFixture.h"

using namespace engine;
using uitest::calls;
using Arg = OpInfo::Arg;

namespace {

// Only target carries the probe, so a UiTestProbe operation can succeed on it alone. The owner
// stands for the widget raising the event, and its path is what warnings are expected to name.
struct BindingTest : uitest::UiTest {
    GameObject* owner = GameObject::create("Button");
    GameObject* target = GameObject::create("Target");
    GameObject* other = GameObject::create("Other");
    BindingTest() { target->addComponent<uitest::Probe>(); }
};

// One row of the argument table. eventArg and eventKind go to call() separately, so a row must
// keep them in agreement: a float value goes with Arg::Float, and an empty one with Arg::None.
struct ArgCase {
    const char* method;
    Value arg;
    Value eventArg;
    Arg eventKind;
    std::vector<std::string> expected;  // empty: skipped with a warning
};

}  // namespace

TEST_F(BindingTest, ArgumentIsTheBindingsOwnThenTheEventsOfTheSameKindThenNone) {
    const std::vector<ArgCase> cases = {
        {"UiTestProbe.Ping", {}, {}, Arg::None, {"ping"}},
        {"UiTestProbe.Ping", int32_t{5}, 0.5f, Arg::Float, {"ping"}},  // a no-argument operation ignores both
        {"UiTestProbe.SetCount", int32_t{5}, {}, Arg::None, {"count 5"}},
        {"UiTestProbe.SetCount", 7.0f, {}, Arg::None, {"count 7"}},  // numbers convert
        {"UiTestProbe.SetRatio", {}, 0.25f, Arg::Float, {"ratio 0.25"}},  // a slider passes its value
        {"UiTestProbe.SetRatio", 0.5f, 0.25f, Arg::Float, {"ratio 0.5"}},  // the scene's argument wins
        {"UiTestProbe.SetFlag", {}, true, Arg::Bool, {"flag true"}},
        {"UiTestProbe.SetLabel", {}, std::string("typed"), Arg::Text, {"label typed"}},
        {"UiTestProbe.SetLabel", std::string("fixed"), std::string("typed"), Arg::Text, {"label fixed"}},
        {"UiTestProbe.SetObject", {}, {}, Arg::None, {"object null"}},
        {"UiTestProbe.SetCount", {}, 0.5f, Arg::Float, {}},  // event of another kind: no argument to give
        {"UiTestProbe.SetFlag", {}, {}, Arg::None, {}},
        {"UiTestProbe.SetCount", std::string("five"), {}, Arg::None, {}},  // does not fit
    };
    // For example, SetRatio with its own 0.5 and an event value of 0.25 must record "ratio 0.5";
    // without its own argument the same event gives "ratio 0.25".
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " arg " + valueToString(c.arg) + " event " + valueToString(c.eventArg));
        calls().clear();
        const size_t problemsBefore = problems().size();
        const Binding b{target, c.method, c.arg};
        // An empty expected list stands for three things at once: call() returns false, the probe
        // records nothing, and exactly one problem is added. A row that runs must return true and
        // add none.
        EXPECT_EQ(b.call(c.eventArg, c.eventKind, owner), !c.expected.empty());
        EXPECT_EQ(calls(), c.expected);
        EXPECT_EQ(problems().size() - problemsBefore, c.expected.empty() ? 1u : 0u);
    }
}

TEST_F(BindingTest, ObjectArgumentReadsAsEmptyOnceItsObjectIsDestroyed) {
    const Binding b{target, "UiTestProbe.SetObject", other};
    // The same binding is called before and after the destruction, so the change from "object
    // Other" to "object null" comes from its argument alone. The second call still runs, because
    // SetObject accepts having no object.
    b.call({}, Arg::None, owner);
    destroy(other);
    rt_.tick(0.02f);  // freed at the end of the frame
    b.call({}, Arg::None, owner);
    EXPECT_EQ(calls(), (std::vector<std::string>{"object Other", "object null"}));
}

TEST_F(BindingTest, UnresolvedBindingWarnsOnceNamingItAndTheRestStillRun) {
    // The reference is kept after its object has been destroyed and the tick has passed, so the
    // table below can hold a binding whose target existed once, next to one whose target was null
    // from the start.
    const ObjRef destroyed = GameObject::create("Gone");
    destroyed->addComponent<uitest::Probe>();
    destroy(destroyed.get());
    rt_.tick(0.02f);
    struct Case {
        Binding binding;
        std::string mustMention;
    };
    // Each row breaks in a different place: the target, the form of the name, the type, the
    // component on the target, the operation, or the operation's own run. The second string is
    // what the warning must contain to tell a reader which it was.
    const std::vector<Case> cases = {
        {{nullptr, "UiTestProbe.Ping", {}}, "UiTestProbe.Ping"},
        {{destroyed, "UiTestProbe.Ping", {}}, "UiTestProbe.Ping"},
        {{target, "Ping", {}}, "Ping"},
        {{target, ".Ping", {}}, ".Ping"},
        {{target, "UiTestProbe.", {}}, "UiTestProbe."},
        {{target, "NoSuchType.Ping", {}}, "/Target"},
        {{target, "Text.SetText", std::string("x")}, "/Target"},  // registered, but not on the target
        {{target, "UiTestProbe.NoSuchOp", {}}, "UiTestProbe.NoSuchOp"},
        {{target, "UiTestProbe.Fail", {}}, "probe failure"},  // an operation that throws
        {{target, "GameObject.Explode", {}}, "GameObject.Explode"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.binding.method);
        calls().clear();
        const size_t problemsBefore = problems().size();
        UiEvent<> event;
        // The broken binding goes first and a working Ping second. A single "ping" afterwards
        // shows that the failure, even a thrown exception, did not stop the rest of the list.
        event.persistent = {c.binding, Binding{target, "UiTestProbe.Ping", {}}};
        EXPECT_NO_THROW(event.invoke(owner));
        EXPECT_EQ(calls(), std::vector<std::string>{"ping"});
        const auto found = problems();
        // This has to be an ASSERT: back() below reads the newest line, which would be an older,
        // unrelated one or no element at all if no warning had been added.
        ASSERT_EQ(found.size() - problemsBefore, 1u);
        EXPECT_NE(found.back().find(c.mustMention), std::string::npos) << found.back();
        EXPECT_NE(found.back().find("/Button"), std::string::npos) << found.back();
    }
}

TEST_F(BindingTest, ABuiltSceneNamesEveryBindingThatWouldNotRunAndRunsNone) {
    Button* button = owner->addComponent<Button>();
    // Of these four, Ping and SetActive can run, while the unknown operation and the null target
    // cannot. With the Text call on the child below, that makes three out of five.
    button->onClick.persistent = {Binding{target, "UiTestProbe.Ping", {}}, Binding{target, "UiTestProbe.NoSuchOp", {}},
                                  Binding{other, "GameObject.SetActive", true}, Binding{nullptr, "UiTestProbe.Ping", {}}};
    GameObject* child = GameObject::create("Inner");
    // Parenting under other gives the button the path "/Other/Inner", so the scan has to go down
    // into children to find its binding.
    child->setParent(other);
    child->addComponent<Button>()->onClick.persistent = {Binding{target, "Text.SetText", std::string("x")}};
    // Clearing here lets the empty check after the scan prove that looking for unresolved bindings
    // does not carry out the good ones.
    calls().clear();
    const size_t problemsBefore = problems().size();

    EXPECT_EQ(warnUnresolvedBindings(*rt_.scenes().activeScene()), 3);

    EXPECT_TRUE(calls().empty());
    const auto found = problems();
    ASSERT_EQ(found.size() - problemsBefore, 3u);
    for (const char* named : {"'UiTestProbe.NoSuchOp' of Button.onClick on '/Button'", "missing or destroyed",
                              "'Text.SetText' of Button.onClick on '/Other/Inner'"}) {
        // The search starts at the first line added by the scan and accepts the names in any
        // order.
        EXPECT_TRUE(std::any_of(found.begin() + static_cast<long>(problemsBefore), found.end(),
                                [&](const std::string& line) { return line.find(named) != std::string::npos; }))
            << named;
    }
}

TEST_F(BindingTest, SetActiveShowsAndHidesTheTargetWithTheGivenOrTheEventsFlag) {
    auto* toggle = owner->addComponent<Toggle>();
    // With no argument of its own, this binding passes on the toggle's new state, so other follows
    // the toggle in both directions.
    toggle->onValueChanged.persistent = {Binding{other, "GameObject.SetActive", {}}};
    toggle->setIsOn(true);
    toggle->setIsOn(false);
    EXPECT_FALSE(other->activeSelf());
    toggle->setIsOn(true);
    EXPECT_TRUE(other->activeSelf());

    // The toggle has just left other active, so a binding with its own false must visibly change
    // it, without any event value.
    Binding hide{other, "GameObject.SetActive", false};
    EXPECT_TRUE(hide.call({}, Arg::None, owner));
    EXPECT_FALSE(other->activeSelf());
    // Neither the binding nor the event supplies a flag here, and SetActive does not assume one:
    // the call reports failure.
    Binding noFlag{other, "GameObject.SetActive", {}};
    EXPECT_FALSE(noFlag.call({}, Arg::None, owner));
}

// The first listener removes every listener, itself included, while it is still running. Raise 1
// nevertheless reaches "second", which was registered when it began, and leaves out "late", which
// was not. Raise 2 finds only "late".
TEST_F(BindingTest, ListenersChangedDuringARaiseApplyFromTheNextRaise) {
    UiEvent<int32_t> event;
    std::vector<std::string> heard;
    event.addListener([&](int32_t n) {
        heard.push_back("first " + std::to_string(n));
        event.removeAllListeners();
        event.addListener([&](int32_t m) { heard.push_back("late " + std::to_string(m)); });
    });
    event.addListener([&](int32_t n) { heard.push_back("second " + std::to_string(n)); });

    event.invoke(owner, 1);
    event.invoke(owner, 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "second 1", "late 2"}));
}

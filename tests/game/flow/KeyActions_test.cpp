/*
 * Moves actions to other keys and checks what is refused, what is stored in Prefs and what the
 * input axes then report. An action is identified throughout by its default key: bound() gives the
 * key it has now, and actionOf() goes from a pressed key back to the action. Tests start from
 * load(), and a reload after a restart shows that moves are read back from storage.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/KeyBindings.h"
#include "engine/store/Prefs.h"
#include "game/flow/KeyActions.h"
#include "support/TestRuntime.h"

namespace {

using engine::KeyCode;
using game::KeyActions;

// Finds an action by its default key, not by the key it has been moved to. A key with no action
// gives the table's size, one past the last index.
size_t indexOfAction(KeyCode key) {
    for (size_t i = 0; i < KeyActions::all().size(); ++i) {
        if (KeyActions::all()[i].key == key) return i;
    }
    return KeyActions::all().size();
}

class KeyActionsTest : public ::testing::Test {
protected:
    void SetUp() override { KeyActions::load(bindings()); }
    // Looked up on each call instead of being kept, so that after run.restart() the tests use the
    // Input service the runtime has then.
    engine::KeyBindings& bindings() { return run.rt().service<engine::Input>().bindings(); }
    // The first key names the action and the second is the key it should get: rebind(E, F) asks
    // for F for the action whose default is E. The result is empty on success, otherwise the
    // reason for the refusal.
    std::string rebind(KeyCode action, KeyCode key) { return KeyActions::rebind(bindings(), indexOfAction(action), key); }

    testsupport::TestRuntime run;
};

TEST_F(KeyActionsTest, EveryActionHasAKeyOfItsOwnAndAStoredNameOfItsOwn) {
    std::set<KeyCode> keys;
    std::set<std::string> ids;
    for (const auto& a : KeyActions::all()) {
        EXPECT_TRUE(keys.insert(a.key).second) << a.id;
        EXPECT_TRUE(ids.insert(std::string(a.id)).second) << a.id;
        EXPECT_FALSE(engine::KeyBindings::reserved(a.key)) << a.id;
    }
}

// A sequence of moves from the default keys, and how the last one ends.
struct RebindCase {
    const char* what;
    std::vector<std::pair<KeyCode, KeyCode>> before;  // moves that hold first
    KeyCode action;
    KeyCode key;
    std::string message;  // "" when it holds
};

TEST_F(KeyActionsTest, RebindingRefusesConflictsAndSaysWhy) {
    const RebindCase cases[] = {
        {"a free key", {}, KeyCode::E, KeyCode::Q, ""},
        {"another action's key", {}, KeyCode::E, KeyCode::F, "F is already Pick up"},
        {"a movement key", {}, KeyCode::B, KeyCode::W, "W is already Forward / gas"},
        {"an arrow key, which always moves", {}, KeyCode::W, KeyCode::UpArrow, "Up cannot be used"},
        {"Escape", {}, KeyCode::E, KeyCode::Escape, "Esc cannot be used"},
        {"the window's fullscreen key", {}, KeyCode::E, KeyCode::F11, "F11 cannot be used"},
        {"a mouse button", {}, KeyCode::E, KeyCode::Mouse1, "Mouse1 cannot be used"},
        {"a key freed by an earlier move", {{KeyCode::F, KeyCode::Q}}, KeyCode::E, KeyCode::F, ""},
        {"a key taken by an earlier move", {{KeyCode::F, KeyCode::Q}}, KeyCode::E, KeyCode::Q, "Q is already Pick up"},
        {"an action's own key back", {{KeyCode::E, KeyCode::Q}}, KeyCode::E, KeyCode::E, ""},
        {"its own key, taken meanwhile", {{KeyCode::E, KeyCode::Q}, {KeyCode::F, KeyCode::E}}, KeyCode::E, KeyCode::E,
         "E is already Pick up"},
    };
    for (const RebindCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Without the reset, moves would carry over: "a free key" leaves E's action on Q, and the
        // later cases that first move F's action to Q would be refused.
        KeyActions::resetAll(bindings());
        for (const auto& [action, key] : c.before) ASSERT_EQ(rebind(action, key), "");
        const KeyCode was = bindings().bound(c.action);
        EXPECT_EQ(rebind(c.action, c.key), c.message);
        // A refused move must leave the action where it was, which need not be its default. In the
        // last case E's action has gone to Q and F's action has taken E, so asking for E back
        // fails and the action stays on Q.
        EXPECT_EQ(bindings().bound(c.action), c.message.empty() ? c.key : was);
        // Whatever happened, no two actions share a key.
        std::set<KeyCode> keys;
        for (const auto& a : KeyActions::all()) EXPECT_TRUE(keys.insert(bindings().bound(a.key)).second) << a.id;
    }
}

TEST_F(KeyActionsTest, MovesComeBackOnTheNextRunEvenWhenTheyFreeEachOthersKeys) {
    // Pick up moves off F first, then Drive takes F: stored in an order a single pass
    // over the table would refuse.
    ASSERT_EQ(rebind(KeyCode::F, KeyCode::Q), "");
    ASSERT_EQ(rebind(KeyCode::E, KeyCode::F), "");
    ASSERT_EQ(rebind(KeyCode::W, KeyCode::I), "");
    // Nothing is rebound after this point, so the keys found below can only come from what the
    // moves stored.
    run.restart();
    KeyActions::load(bindings());
    EXPECT_EQ(bindings().bound(KeyCode::E), KeyCode::F);
    EXPECT_EQ(bindings().bound(KeyCode::F), KeyCode::Q);
    EXPECT_EQ(bindings().bound(KeyCode::W), KeyCode::I);
    EXPECT_EQ(bindings().actionOf(KeyCode::E), KeyCode::None) << "E stands for nothing now";
}

TEST_F(KeyActionsTest, DamagedStoredBindingsLeaveTheirActionOnItsOwnKey) {
    // Written straight to Prefs, past the checks in rebind(), so load() has to judge each value
    // itself.
    engine::Prefs::setString("key_use", "Hyper");   // no such key
    engine::Prefs::setString("key_pickUp", "Esc");  // reserved
    engine::Prefs::setString("key_drop", "B");      // the bid's key
    engine::Prefs::setInt("key_bid", 5);            // not a key name at all
    engine::Prefs::setString("key_phone", "y");     // a fine key, any case
    KeyActions::load(bindings());
    EXPECT_EQ(bindings().bound(KeyCode::E), KeyCode::E);
    EXPECT_EQ(bindings().bound(KeyCode::F), KeyCode::F);
    EXPECT_EQ(bindings().bound(KeyCode::G), KeyCode::G);
    EXPECT_EQ(bindings().bound(KeyCode::B), KeyCode::B);
    // One usable entry among the damaged ones still takes effect, so a bad value must not discard
    // the rest.
    EXPECT_EQ(bindings().bound(KeyCode::P), KeyCode::Y);
}

TEST_F(KeyActionsTest, MovedKeysDriveAndResetPutsEverythingBack) {
    engine::Input& in = run.rt().service<engine::Input>();
    ASSERT_EQ(rebind(KeyCode::W, KeyCode::I), "");
    in.beginFrame();
    // W is pressed while its action sits on I, so the axis has to stay at 0.
    in.setKey(KeyCode::W, true);
    in.settle(1.0f);
    EXPECT_EQ(in.getAxisRaw("Vertical"), 0.0f) << "W stands for nothing now";
    in.setKey(KeyCode::W, false);
    in.setKey(KeyCode::I, true);
    in.settle(1.0f);
    EXPECT_EQ(in.getAxisRaw("Vertical"), 1.0f);
    in.setKey(KeyCode::I, false);
    in.setKey(KeyCode::UpArrow, true);
    EXPECT_EQ(in.getAxisRaw("Vertical"), 1.0f) << "the arrow keys always move";

    KeyActions::resetAll(bindings());
    EXPECT_EQ(bindings().bound(KeyCode::W), KeyCode::W);
    // The stored entry has to go along with the live binding, or the next load() would put the
    // action back on I.
    EXPECT_FALSE(engine::Prefs::hasKey("key_forward"));
}

}  // namespace

/*
 * Tests Event, which calls subscribed pairs of listener and method in the order they were
 * subscribed. Listeners append their name and the value to a shared Calls list, so one comparison
 * shows who was called, how often and in what order. Some of Listener's handlers change the
 * subscriptions while a raise is still running.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Event.h"

using engine::Event;

namespace {

using Calls = std::vector<std::string>;

// The tests initialize this by position, so the member order matters. The pointers are not owned,
// and the handlers that change subscriptions use event unchecked, so it must be set before they
// are subscribed.
struct Listener {
    std::string name;
    Calls* calls;
    Event<int>* event = nullptr;
    Listener* victim = nullptr;  // unsubscribed by onValueRemovingVictim
    Listener* recruit = nullptr;  // subscribed by onValueAddingRecruit

    void onValue(int v) { calls->push_back(name + ":" + std::to_string(v)); }
    void onOther(int v) { calls->push_back(name + " other:" + std::to_string(v)); }
    void onValueRemovingVictim(int v) {
        onValue(v);
        event->unsubscribe(victim, &Listener::onValue);
    }
    void onValueAddingRecruit(int v) {
        onValue(v);
        event->subscribe(recruit, &Listener::onValue);
    }
    void onValueRemovingItself(int v) {
        onValue(v);
        event->unsubscribe(this, &Listener::onValueRemovingItself);
    }
};

}  // namespace

TEST(EventTest, SamePairTwiceIsCalledTwiceAndUnsubscribeRemovesOne) {
    Calls calls;
    Event<int> e;
    Listener a{"a", &calls};
    e.subscribe(&a, &Listener::onValue);
    e.subscribe(&a, &Listener::onValue);
    e.raise(1);
    EXPECT_EQ(calls, (Calls{"a:1", "a:1"}));
    calls.clear();
    e.unsubscribe(&a, &Listener::onValue);
    e.raise(2);
    EXPECT_EQ(calls, (Calls{"a:2"}));
    calls.clear();
    e.unsubscribe(&a, &Listener::onValue);
    e.unsubscribe(&a, &Listener::onValue);  // nothing left to remove
    e.raise(3);
    EXPECT_EQ(calls, Calls{});
}

TEST(EventTest, PairsDifferingInListenerOrMethodAreDistinct) {
    Calls calls;
    Event<int> e;
    Listener a{"a", &calls}, b{"b", &calls};
    e.subscribe(&a, &Listener::onValue);
    e.subscribe(&b, &Listener::onValue);
    e.subscribe(&a, &Listener::onOther);
    // Only b's pair goes; a is subscribed with the same method and stays.
    e.unsubscribe(&b, &Listener::onValue);
    e.raise(4);
    EXPECT_EQ(calls, (Calls{"a:4", "a other:4"}));
    calls.clear();
    e.unsubscribe(&a, &Listener::onOther);
    e.raise(5);
    EXPECT_EQ(calls, (Calls{"a:5"}));
}

TEST(EventTest, ChangesDuringARaiseTakeEffectFromTheNextOne) {
    Calls calls;
    Event<int> e;
    Listener remover{"remover", &calls, &e}, victim{"victim", &calls}, adder{"adder", &calls, &e},
        recruit{"recruit", &calls}, quitter{"quitter", &calls, &e};
    remover.victim = &victim;
    adder.recruit = &recruit;
    e.subscribe(&remover, &Listener::onValueRemovingVictim);
    e.subscribe(&quitter, &Listener::onValueRemovingItself);
    e.subscribe(&victim, &Listener::onValue);
    e.subscribe(&adder, &Listener::onValueAddingRecruit);
    e.raise(1);
    // The victim is still called although the remover, ahead of it, has just unsubscribed it, and
    // the recruit added by the last handler is not called yet.
    EXPECT_EQ(calls, (Calls{"remover:1", "quitter:1", "victim:1", "adder:1"}));
    calls.clear();
    e.raise(2);
    // The recruit comes last because it was subscribed last. This raise has subscribed it a second
    // time, so a third raise would call it twice.
    EXPECT_EQ(calls, (Calls{"remover:2", "adder:2", "recruit:2"}));
}

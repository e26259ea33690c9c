#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CoreFixture.h"

using namespace engine;
using coretest::Probe;
using coretest::Scripted;

namespace {

// A base and a derived type, as the game's lookups by base class need.
struct Shape : Component {
    std::string tag;
};
struct Round : Shape {};

// Services with nothing in common but being asked for.
template <int N>
struct Numbered {
    int value = N;
};

class ComponentIndexTest : public coretest::CoreFixture {
protected:
    template <class T>
    std::vector<std::string> tags(bool includeInactive = false) {
        std::vector<std::string> out;
        for (T* s : rt.findObjectsOfType<T>(includeInactive)) out.push_back(s->tag);
        return out;
    }
    Shape* shape(const std::string& tag, GameObject* on = nullptr) {
        auto* s = (on ? on : make(tag))->addComponent<Shape>();
        s->tag = tag;
        return s;
    }
    Round* round(const std::string& tag, GameObject* on = nullptr) {
        auto* s = (on ? on : make(tag))->addComponent<Round>();
        s->tag = tag;
        return s;
    }
};

using Tags = std::vector<std::string>;

}  // namespace

TEST_F(ComponentIndexTest, LookupsByTypeFindDerivedTypesInCreationOrderBeforeAndAfterTheFirstLookup) {
    shape("a");
    round("b");
    // The first lookup of each type makes its list from what is live.
    EXPECT_EQ(tags<Shape>(), (Tags{"a", "b"}));
    EXPECT_EQ(tags<Round>(), (Tags{"b"}));
    // Later ones join the lists they belong to, and only those.
    round("c");
    shape("d");
    EXPECT_EQ(tags<Shape>(), (Tags{"a", "b", "c", "d"}));
    EXPECT_EQ(tags<Round>(), (Tags{"b", "c"}));
    EXPECT_EQ(rt.findObjectOfType<Round>()->tag, "b");
    EXPECT_EQ(rt.findObjectsOfType<Probe>().size(), 0u);
    // A type first looked up late still finds everything of its kind.
    EXPECT_EQ(rt.findObjectsOfType<Component>(true).size(), 4u);
}

TEST_F(ComponentIndexTest, ComponentsComingAndGoingDuringAFrameAreFoundOnlyWhileLive) {
    Shape* a = shape("a");
    Shape* b = shape("b");
    Round* c = round("c");
    EXPECT_EQ(tags<Shape>(), (Tags{"a", "b", "c"}));
    Tags seenInFrame, seenAfterDestroy;
    auto* driver = make("Driver")->addComponent<Scripted>();
    driver->onUpdate = [&](Scripted& self) {
        if (self.beats++ > 0) return;
        shape("added");
        seenInFrame = tags<Shape>();
        engine::destroy(b->gameObject());  // at the end of the frame
        rt.destroy(c);                     // the component alone
        b->gameObject()->setActive(false);
        seenAfterDestroy = tags<Shape>();
    };
    frames(1);
    EXPECT_EQ(seenInFrame, (Tags{"a", "b", "c", "added"})) << "a component added in a frame is found in it";
    EXPECT_EQ(seenAfterDestroy, (Tags{"a", "c", "added"})) << "hidden objects are skipped unless asked for";
    EXPECT_EQ(tags<Shape>(true), (Tags{"a", "added"}));
    EXPECT_EQ(tags<Round>(true), Tags{});
    EXPECT_EQ(rt.findFirst(*Registry::instance().find("TestScripted")), driver);

    // Disabling is not leaving: a disabled component is still found when asked for.
    a->setEnabled(false);
    EXPECT_EQ(tags<Shape>(), (Tags{"added"}));
    EXPECT_EQ(tags<Shape>(true), (Tags{"a", "added"}));
}

TEST_F(ComponentIndexTest, ListsStayRightThroughATownComingAndGoing) {
    // Thousands of components leave in one frame when a scene unloads; what stays keeps
    // its order, and the per-frame lists keep calling the survivors once each.
    GameObject* town = make("Town");
    for (int i = 0; i < 2000; ++i) shape("house", make("House", town));
    Shape* first = shape("first");
    auto* ticking = make("Ticking")->addComponent<Scripted>();
    ticking->onUpdate = [](Scripted& self) { ++self.beats; };
    EXPECT_EQ(rt.findObjectsOfType<Shape>().size(), 2001u);
    frames(1);
    engine::destroy(town);
    frames(1);
    shape("last");
    frames(1);
    EXPECT_EQ(tags<Shape>(), (Tags{"first", "last"}));
    EXPECT_EQ(rt.findObjectOfType<Shape>(), first);
    EXPECT_EQ(ticking->beats, 3);
    size_t live = 0;
    for (Component* c : rt.liveComponents()) live += c ? 1 : 0;
    EXPECT_EQ(live, 3u);
    EXPECT_LT(rt.liveComponents().size(), 100u) << "the holes the town left are closed";
}

TEST_F(ComponentIndexTest, EachServiceTypeHasItsOwnObjectUntilTheRunQuits) {
    EXPECT_EQ(rt.findService<Numbered<1>>(), nullptr);
    Numbered<1>& one = rt.service<Numbered<1>>();
    Numbered<2>& two = rt.service<Numbered<2>>();
    one.value = 10;
    EXPECT_EQ(&rt.service<Numbered<1>>(), &one);
    EXPECT_EQ(rt.findService<Numbered<1>>()->value, 10);
    EXPECT_EQ(rt.findService<Numbered<2>>(), &two);
    EXPECT_EQ(rt.findService<Numbered<3>>(), nullptr);
    rt.quit();
    EXPECT_EQ(rt.findService<Numbered<1>>(), nullptr);
    EXPECT_EQ(rt.findService<Numbered<2>>(), nullptr);
}

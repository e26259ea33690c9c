/*
 * Loads scenes from JSON through the runtime's scene manager and checks the objects that result:
 * tree, poses, field values, references, and the state seen during awake. Several tests share the
 * Town fixture scene, while others write small scenes into the scratch folder to try one rule or
 * many values. The last two cover a load prepared in the background and a scene with a very large
 * number of roots, loaded and unloaded twice.
 */
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <glm/gtc/epsilon.hpp>

#include "ContentFixture.h"
#include "engine/core/Layers.h"

using namespace engine;
using contenttest::Crate;
using contenttest::Grade;
using contenttest::Lamp;
using contenttest::near;

namespace {

class SceneBuildTest : public contenttest::ContentTest {
protected:
    void loadTown() {
        // A survivor of an earlier scene that the town's absolute paths may name.
        GameObject* keeper = GameObject::create("Keeper");
        // Must come before the load, which replaces the active scene that Keeper was created in.
        // Without it, a reference to Keeper would have nothing to find.
        rt.dontDestroyOnLoad(keeper);
        rt.scenes().loadNow("Town");
    }
};

TEST_F(SceneBuildTest, BuildsTheTreeWithPosesTagsLayersAndActiveFlags) {
    loadTown();
    const Scene& scene = *rt.scenes().activeScene();
    // Fatal on a wrong count, because the next lines index into the list.
    ASSERT_EQ(scene.roots().size(), 2u);
    EXPECT_EQ(scene.roots()[0]->name(), "Market");
    EXPECT_EQ(scene.roots()[1]->name(), "Depot");

    GameObject& market = object("/Market");
    EXPECT_EQ(market.tag(), "Shop");
    EXPECT_EQ(market.layer(), Layers::nameToLayer("Road"));
    EXPECT_TRUE(near(market.transform().localPosition(), {1, 2, 3}));
    EXPECT_TRUE(near(market.transform().localEulerAngles(), {0, 90, 0}));
    EXPECT_TRUE(near(market.transform().localScale(), {2, 2, 2}));
    ASSERT_EQ(market.childCount(), 2u);
    EXPECT_EQ(market.child(0)->name(), "Stall");
    EXPECT_EQ(market.child(1)->name(), "Sign");

    GameObject& sign = object("/Market/Sign");
    EXPECT_EQ(sign.tag(), "Label");
    EXPECT_EQ(sign.layer(), Layers::nameToLayer("UI"));

    // Omitted keys keep an object's defaults.
    GameObject& shelf = object("/Depot/Shelf");
    EXPECT_EQ(shelf.tag(), "Untagged");
    EXPECT_EQ(shelf.layer(), 0);
    EXPECT_TRUE(near(shelf.transform().localScale(), {1, 1, 1}));
    EXPECT_TRUE(shelf.activeInHierarchy());

    // A hidden parent hides its subtree; its components wait for their awake.
    GameObject& awning = object("/Market/Stall/Awning");
    EXPECT_FALSE(object("/Market/Stall").activeSelf());
    EXPECT_TRUE(awning.activeSelf());
    EXPECT_FALSE(awning.activeInHierarchy());
    EXPECT_FALSE(awning.getComponent<Lamp>()->enabled());
}

TEST_F(SceneBuildTest, SetsEveryFieldKind) {
    loadTown();
    const Crate& c = component<Crate>("/Market");
    EXPECT_EQ(c.count, 7);
    EXPECT_FLOAT_EQ(c.weight, 2.5f);
    EXPECT_TRUE(c.sealed);
    EXPECT_EQ(c.label, "fruit");
    EXPECT_EQ(c.size, glm::vec2(1, 2));
    EXPECT_EQ(c.offset, glm::vec3(4, 5, 6));
    // 128 / 255 is about 0.502 and has no exact float, so this colour is compared with a
    // tolerance. The depot's parts below, such as 0.5 and 0.25, are exact and can be compared
    // directly.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(c.tint, glm::vec4(1.0f, 128 / 255.0f, 0.0f, 64 / 255.0f), 1e-6f)));
    EXPECT_EQ(c.grade, Grade::High);
    EXPECT_EQ(c.extra, Value{int32_t{12}});
    EXPECT_FLOAT_EQ(c.price(), 9.5f);
    // A record sets only the entries it names.
    EXPECT_EQ(c.stats.hp, 1);
    EXPECT_EQ(c.stats.armor, 4);

    ASSERT_EQ(c.lots.size(), 2u);
    EXPECT_EQ(c.lots[0].reward, 10);
    EXPECT_EQ(c.lots[0].title, "lamp");
    EXPECT_EQ(c.lots[0].where.get(), &object("/Depot/Shelf"));
    EXPECT_EQ(c.lots[0].bids, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(c.lots[1].title, "sofa");
    // An entry whose reference is empty still keeps its place and its other fields.
    EXPECT_EQ(c.lots[1].where.get(), nullptr);

    const Crate& depot = component<Crate>("/Depot");
    EXPECT_EQ(depot.grade, Grade::Mid);
    EXPECT_EQ(depot.tint, glm::vec4(0.5f, 0.25f, 1.0f, 1.0f));
    EXPECT_EQ(component<Lamp>("/Market/Stall/Awning").intensity, 0.5f);
}

TEST_F(SceneBuildTest, ResolvesRootRelativeAbsoluteAndRelativePaths) {
    loadTown();
    const Crate& market = component<Crate>("/Market");
    const Crate& depot = component<Crate>("/Depot");
    // The written text serves only as the label of a failure, which is why some entries carry an
    // explanation; the paths themselves come from the scene file.
    struct Case {
        const char* written;
        GameObject* got;
        const char* expected;
    };
    // Paths start at the object that holds the component. From /Market, "Sign/.." goes down to
    // Sign and back up to Market, while "../.." from the Awning passes Stall and also ends at
    // Market. A leading "#" starts from the file's root instead.
    const Case cases[] = {
        {"Stall/Awning", market.target.get(), "/Market/Stall/Awning"},
        {"Stall", market.links.at(0).get(), "/Market/Stall"},
        {"./Stall/Awning", market.links.at(1).get(), "/Market/Stall/Awning"},
        {"#/Depot/Shelf", market.links.at(2).get(), "/Depot/Shelf"},
        {"/Keeper (persistent)", market.links.at(3).get(), "/Keeper"},
        {"Sign/..", market.links.at(4).get(), "/Market"},
        {"../.. from a hidden object", component<Lamp>("/Market/Stall/Awning").switchObj.get(), "/Market"},
        {"/Market/Stall, a later-built root's own object", depot.target.get(), "/Market/Stall"},
    };
    for (const Case& k : cases) {
        ASSERT_NE(k.got, nullptr) << k.written;
        EXPECT_EQ(k.got->path(), k.expected) << k.written;
    }
    // A component reference holds the named object's component of the field's type.
    EXPECT_EQ(market.partner.get(), &depot);
    EXPECT_EQ(depot.partner.get(), &market);
    EXPECT_EQ(depot.extra, Value{&object("/Market/Sign")});
}

// Market is the first root and Depot the second, and they refer to each other. Both can see their
// partner in awake only if all roots are built and wired before the first awake runs; going root
// by root would leave Market's partner empty.
TEST_F(SceneBuildTest, AwakeSeesReferencesWiredAlreadyEvenToLaterRoots) {
    loadTown();
    const Crate& market = component<Crate>("/Market");
    const Crate& depot = component<Crate>("/Depot");
    // Checked first, since the recorded pointers mean nothing if awake has not run.
    ASSERT_TRUE(market.awoken);
    EXPECT_EQ(market.targetAtAwake, &object("/Market/Stall/Awning"));
    EXPECT_EQ(market.partnerAtAwake, &depot);
    EXPECT_EQ(depot.partnerAtAwake, &market);
}

// Covers different ways to fail: a path that names nothing, a root object asked for its parent, a
// bare "#", and an object that exists but lacks the wanted component, as B has no TestCrate. None
// of them stops the load.
TEST_F(SceneBuildTest, AReferenceThatDoesNotResolveIsWarnedAndLeftEmpty) {
    const std::string file = write("scenes/Loose.json", R"({"objects": [
        {"name": "A", "components": [{"type": "TestCrate", "fields": {
            "target": "Missing/Child", "partner": "#/B", "links": ["..", "#", "/Nowhere"]}}]},
        {"name": "B"}]})");
    rt.scenes().loadNow("Loose");

    const Crate& a = component<Crate>("/A");
    EXPECT_EQ(a.target.get(), nullptr);
    EXPECT_EQ(a.partner.get(), nullptr);
    // Unresolved entries stay in the list as empty references, so the positions of the others do
    // not shift.
    ASSERT_EQ(a.links.size(), 3u);
    for (const auto& l : a.links) EXPECT_EQ(l.get(), nullptr);
    EXPECT_TRUE(
        logs.has(spdlog::level::warn, file + ": objects[0].components[0].fields.target: reference 'Missing/Child'"));
    EXPECT_TRUE(
        logs.has(spdlog::level::warn, file + ": objects[0].components[0].fields.partner: '#/B' has no component"));
    EXPECT_TRUE(logs.has(spdlog::level::warn, "fields.links[0]: reference '..'"));
    EXPECT_TRUE(logs.has(spdlog::level::warn, "fields.links[1]: reference '#'"));
    EXPECT_TRUE(logs.has(spdlog::level::warn, "fields.links[2]: reference '/Nowhere'"));
    // The rest of the scene is there.
    EXPECT_NO_THROW(object("/B"));
}

// Each value is written as JSON, loaded, and read back through the type registry, so the test sees
// what the field really stored and in which kind.
TEST_F(SceneBuildTest, ValuesConvertToTheFieldsKind) {
    struct Case {
        const char* field;
        const char* json;
        Value expected;
    };
    // The field decides the kind: 3 becomes a float for weight, 4.0 is accepted for count because
    // it has no fraction, and 2147483647 is the largest count that fits. An enum reads back as its
    // number, so "Low" gives 0. Since extra can hold any kind, there the JSON value decides.
    const Case cases[] = {
        {"count", "-3", int32_t{-3}},
        {"count", "4.0", int32_t{4}},
        {"count", "2147483647", int32_t{2147483647}},
        {"weight", "3", 3.0f},
        {"tint", "\"#00FF00\"", glm::vec4(0, 1, 0, 1)},
        {"tint", "[0, 0, 1, 0.5]", glm::vec4(0, 0, 1, 0.5f)},
        {"grade", "\"Low\"", int32_t{0}},
        {"grade", "2", int32_t{2}},
        {"extra", "1.5", 1.5f},
        {"extra", "-8", int32_t{-8}},
        {"extra", "\"note\"", std::string("note")},
        {"extra", "false", false},
        {"extra", "null", Value{}},
    };
    const ComponentType& type = *Registry::instance().find("TestCrate");
    int n = 0;
    for (const Case& k : cases) {
        const std::string name = "Value" + std::to_string(n++);
        write("scenes/" + name + ".json",
              std::string(R"({"objects": [{"name": "O", "components": [{"type": "TestCrate", "fields": {")") + k.field +
                  "\": " + k.json + "}}]}]}");
        // Each load replaces the previous scene, so "/O" always means the object of the current
        // case.
        rt.scenes().loadNow(name);
        const Value got = type.field(k.field)->get(&component<Crate>("/O"));
        EXPECT_EQ(got, k.expected) << k.field << " = " << k.json << " gave " << valueToString(got);
    }
}

TEST_F(SceneBuildTest, PreparedOnAWorkerThreadAndSwitchedInOnTheMainThread) {
    auto op = rt.scenes().loadAsync("Street");
    // The main thread has to keep ticking for the switch to happen, and the sleep leaves the
    // worker time to prepare. The limit of 1000 rounds turns a load that never finishes into a
    // failure instead of a hang.
    for (int i = 0; i < 1000 && !op->isDone(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        rt.tick(1.0f / 60.0f);
    }
    ASSERT_TRUE(op->isDone());
    EXPECT_EQ(op->error(), "");
    // The reference leads to the door of this very garage, not to one of another object.
    EXPECT_EQ(component<Crate>("/Garage 1").target.get(), &object("/Garage 1/Door"));
}

TEST_F(SceneBuildTest, ManyRootsLoadAndUnloadWhole) {
    // A scene of tens of thousands of roots (its cost per root is bench/core_bench's
    // sceneOfManyRoots): every root is built, in order, and unloading leaves nothing.
    constexpr int kRoots = 40000;
    std::string text = R"({"objects": [)";
    for (int i = 0; i < kRoots; ++i) text += std::string(i ? "," : "") + R"({"name": "R)" + std::to_string(i) + "\"}";
    write("scenes/Roots.json", text + "]}");
    // The second round starts from the scene that the first one left empty, so anything left
    // behind by unloading would show up in its count or order.
    for (int run = 0; run < 2; ++run) {
        rt.scenes().loadNow("Roots");
        const auto& roots = rt.scenes().activeScene()->roots();
        ASSERT_EQ(roots.size(), static_cast<size_t>(kRoots));
        EXPECT_EQ(roots.front()->name(), "R0");
        EXPECT_EQ(roots.back()->name(), "R" + std::to_string(kRoots - 1));
        rt.scenes().resetActive("Empty");
        // The scene is asked for again because the roots reference above belongs to the scene that
        // was just replaced.
        EXPECT_TRUE(rt.scenes().activeScene()->roots().empty());
    }
}

}  // namespace

/*
 * Runs short scripts against a small code-built world and checks what they report about positions,
 * distances, instance counts, references, teleports and colours. The fixture registers four groups
 * of commands, opens a session and loads the scene, so each test starts from the same untouched
 * objects. Table rows go through one parameterised test that compares the exit code and part of
 * the error text. A separate test destroys objects between scripts to see how numbering and
 * references follow. Many expected values depend on the order and coordinates used in the builder.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "app/ScenarioLab.h"
#include "app/headless/screen/ColourCommands.h"
#include "app/headless/world/CountCommands.h"
#include "app/headless/world/PlaceCommands.h"
#include "app/headless/world/WorldCommands.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;
using lab::ScnProbe;

// Yaw is in degrees about the vertical axis; 0 leaves the object facing +Z. Returning the probe
// lets the builder wire its references afterwards.
ScnProbe* probeStanding(const char* name, glm::vec3 at, float yaw = 0.0f) {
    GameObject* o = GameObject::create(name);
    o->transform().setPositionAndRotation(at, glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
    return o->addComponent<ScnProbe>();
}

// Three probes in creation order: /A at the origin facing +Z, /B 5 m from it at (3, 0, 4),
// /Off hidden at (0, 0, -2). /A's panel refers to /B, its caption to the label of /Off
// (which /Off's destruction empties); /B refers to nothing. Ahead of /A a floor whose top
// is at y 0.5, from z 5 to 15; behind it none. /Walker's box is centred on its origin,
// 1 m above its feet. Below /Canvas a red label, a half-clear
// green picture and a button whose only colour is its caption's.
void buildPlaces() {
    // The order of these three calls fixes the instance numbers: /A is #0, /B is #1 and /Off is
    // #2. A type written without a number means #0, which is why setting ScnProbe#1.count to 7
    // leaves ScnProbe.count at 0.
    ScnProbe* a = probeStanding("A", {0.0f, 0.0f, 0.0f});
    // Offsets of 3 and 4 give a distance of exactly 5, so the comparison rows can test the
    // boundary: == 5 and <= 5 hold, while < 5 and > 5 fail.
    ScnProbe* b = probeStanding("B", {3.0f, 0.0f, 4.0f});
    ScnProbe* off = probeStanding("Off", {0.0f, 0.0f, -2.0f});
    // Hiding it separates the two kinds of count: three probes are live but two are active. It can
    // still be addressed by path or number.
    off->gameObject()->setActive(false);
    a->panel.reset(b->gameObject());
    // The label sits on the hidden object itself. Being hidden does not make the reference empty;
    // destroying /Off does.
    a->caption.reset(off->gameObject()->addComponent<engine::Text>());

    GameObject* floor = GameObject::create("Floor");
    floor->transform().setPosition({0.0f, 0.0f, 10.0f});
    auto* box = floor->addComponent<engine::BoxCollider>();
    // Centred at y 0 and z 10, the box reaches 0.5 up and 5 each way along z. Points 8 or 10 m
    // ahead of /A therefore land on it, while those 2 or 3 m ahead have no ground.
    box->setSize({10.0f, 1.0f, 10.0f});

    GameObject* walker = GameObject::create("Walker");
    // With a height of 2 and its centre at y 1, its feet are at y 0. Set down on the floor, its
    // origin must end at 0.5 + 1 = 1.5, not at 0.5 as for the probes, which have no box here. It
    // starts at x -20, clear of the other objects.
    walker->transform().setPosition({-20.0f, 1.0f, 0.0f});
    walker->addComponent<engine::BoxCollider>()->setSize({1.0f, 2.0f, 1.0f});

    GameObject* canvas = GameObject::create("Canvas");
    GameObject::create("Label", canvas)->addComponent<engine::Text>()->color = {1.0f, 0.0f, 0.0f, 1.0f};
    // An alpha of 0.5 is 127.5 out of 255 and is reported as hex 80. A six-digit colour leaves
    // alpha out, so #00FF00 matches this picture, while #00FF00FF does not.
    GameObject::create("Picture", canvas)->addComponent<engine::Image>()->color = {0.0f, 1.0f, 0.0f, 0.5f};
    // The button has neither a label nor a picture of its own, so its colour is read from the
    // child, and the failure message names that child.
    GameObject* button = GameObject::create("Button", canvas);
    GameObject::create("Caption", button)->addComponent<engine::Text>()->color = {1.0f, 1.0f, 1.0f, 1.0f};
    GameObject::create("Bare", canvas);
}

class WorldExpectations : public lab::ScenarioLab {
protected:
    // The commands go into extensions before the first script runs, because script hands that same
    // object to every run.
    void SetUp() override {
        ScenarioLab::SetUp();
        frontend::installWorldCommands(extensions);
        frontend::installPlaceCommands(extensions);
        frontend::installCountCommands(extensions);
        frontend::installColourCommands(extensions);
        frontend::GameSession::Settings s;
        s.dataDir = dir_.path();
        s.makeLoader = [] {
            return std::make_unique<lab::CodeContent>(
                std::map<std::string, lab::CodeContent::Builder>{{"World", buildPlaces}});
        };
        session_ = std::make_unique<frontend::GameSession>(clock_, std::move(s));
        // Stops the test here if the scene cannot be loaded, since the later lines would otherwise
        // fail over missing objects.
        ASSERT_EQ(script("scene World\n").exit, 0);
    }
    Result script(const std::string& text) { return run(text, 1.0f / 60.0f, &extensions); }

    frontend::ScenarioExtensions extensions;
};

// A case may hold several lines separated by newlines. They run as one script, so later lines see
// what earlier ones changed.
struct ScriptCase {
    const char* lines;
    int exit;
    const char* says = "";  // part of the message
};

class WorldExpectation : public WorldExpectations, public ::testing::WithParamInterface<ScriptCase> {};

// Exit 1 is an expectation that was evaluated and did not hold; exit 2 is a line that could not be
// carried out, such as one naming a missing instance. Keeping them apart matters for wait-until,
// where a missing instance gives 2 rather than a plain timeout.
TEST_P(WorldExpectation, HoldsFailsWithWhatItSawOrCannotRun) {
    const Result r = script(std::string(GetParam().lines) + "\n");
    EXPECT_EQ(r.exit, GetParam().exit) << r.err;
    EXPECT_NE(r.err.find(GetParam().says), std::string::npos) << r.err;
}

// Distance limits are inclusive: /B is exactly 0.5 from (3, 0, 4.5) and passes. A teleported
// object turns to face its target: /B placed 8 m ahead of /A at z 8 looks back towards it, so 2 m
// in front of /B is z 6, not 10. Colour channels may differ by one step, so FE passes for FF and
// FD does not. In wait-until position the first within is the radius and the second is the time
// limit.
INSTANTIATE_TEST_SUITE_P(
    Lines, WorldExpectation,
    ::testing::Values(
        // Positions and distances, edges included.
        ScriptCase{"expect position /B near 3 0 4.5 within 0.5", 0},
        ScriptCase{"expect position /B near 3 0 5 within 0.5", 1, "got (3, 0, 4), 1 m away"},
        ScriptCase{"expect position @ScnProbe near 0 0 0 within 0", 0}, ScriptCase{"expect distance /A /B == 5", 0},
        ScriptCase{"expect distance /A @ScnProbe.panel <= 5", 0},
        ScriptCase{"expect distance /A @ScnProbe.panel > 5", 1, "got 5 m ((0, 0, 0) and /B at (3, 0, 4))"},
        ScriptCase{"expect position @ScnProbe#1 near 0 0 0 within 1", 1, "got /B at (3, 0, 4), 5 m away"},
        ScriptCase{"expect distance /A /B < 5", 1, "got 5 m ((0, 0, 0) and (3, 0, 4))"},
        // The N-th live instance, hidden ones included, in creation order.
        ScriptCase{"expect distance @ScnProbe#0 @ScnProbe#1 == 5", 0},
        ScriptCase{"expect position @ScnProbe#2 near 0 0 -2 within 0.01", 0},
        ScriptCase{"set ScnProbe#1.count 7\nexpect field ScnProbe#1.count == 7\nexpect field ScnProbe.count == 0", 0},
        ScriptCase{"expect position @ScnProbe#3 near 0 0 0 within 1", 2, "no live ScnProbe#3 (3 live)"},
        ScriptCase{"wait-until position @ScnProbe#3 near 0 0 0 within 1 within 0.1", 2, "no live ScnProbe#3 (3 live)"},
        ScriptCase{"expect field OV_SaveData#1.coins == 0", 2, "OV_SaveData is a process-wide type"},
        ScriptCase{"expect position @ScnProbe# near 0 0 0 within 1", 2, "expected an instance number"},
        // Counts, all live or only the active and enabled.
        ScriptCase{"expect count @ScnProbe == 3", 0}, ScriptCase{"expect count @ScnProbe active == 2", 0},
        ScriptCase{"expect count @ScnProbe active > 2", 1, "got 2"},
        ScriptCase{"call ScnProbe#2.Spawn\nexpect count @ScnProbe == 3", 0},
        ScriptCase{"expect count @ScnProbe#1 == 1", 2, "expected a type, got the instance @ScnProbe#1"},
        ScriptCase{"expect count @OV_SaveData == 1", 2, "OV_SaveData is a process-wide type"},
        ScriptCase{"expect count @ScnProbe == 1.5", 2},
        // References set or empty; an empty one read elsewhere stays an error.
        ScriptCase{"expect present @ScnProbe.panel", 0}, ScriptCase{"expect empty @ScnProbe.panel", 1, "got object /B"},
        ScriptCase{"expect empty @ScnProbe#1.panel", 0},
        ScriptCase{"expect present @ScnProbe#1.caption", 1, "got empty"},
        ScriptCase{"expect present @ScnProbe.caption", 0},
        ScriptCase{"call ScnProbe.Point /A\nexpect position @ScnProbe#1.panel near 0 0 0 within 1", 2,
                   "@ScnProbe#1.panel is empty"},
        ScriptCase{"expect empty @ScnProbe.count", 2, "holds 0, not a reference"}, ScriptCase{"expect empty /A", 2},
        // In front of another object, facing it, on the ground, or at its own height where
        // there is none.
        ScriptCase{"teleport /B front-of /A 8\nexpect position /B near 0 0.5 8 within 0.01\n"
                   "teleport /Off front-of /B 2\nexpect position /Off near 0 0.5 6 within 0.01",
                   0},
        ScriptCase{"teleport /A front-of /B 3\nexpect position /A near 3 0.5 7 within 0.01\n"
                   "teleport /Off front-of /A 1\nexpect position /Off near 3 0.5 6 within 0.01",
                   0},
        ScriptCase{"teleport /B front-of /A 2\nexpect position /B near 0 0 2 within 0.01", 0},
        ScriptCase{"teleport /Walker front-of /A 3\nexpect position /Walker near 0 1 3 within 0.01\n"
                   "teleport /Walker front-of /A 10\nexpect position /Walker near 0 1.5 10 within 0.01",
                   0},
        ScriptCase{"hide /Walker\nteleport /Walker front-of /A 10\nexpect position /Walker near 0 1.5 10 within 0.01",
                   0},
        ScriptCase{"teleport /B front-of /A -1", 2, "expected a distance >= 0 in metres"},
        ScriptCase{"teleport /B front-of /Nowhere 1", 2, "/Nowhere"},
        // Colours: the object's own label or picture, or its caption's.
        ScriptCase{"expect colour /Canvas/Label == #FF0000", 0},
        ScriptCase{"expect colour /Canvas/Label == #ff0000ff", 0},
        ScriptCase{"expect colour /Canvas/Label != #FF0000", 1, "got #FF0000FF (label)"},
        ScriptCase{"expect colour /Canvas/Picture == #00FF00", 0},
        ScriptCase{"expect colour /Canvas/Picture == #00FF0080", 0},
        ScriptCase{"expect colour /Canvas/Picture == #00FF00FF", 1, "got #00FF0080 (image)"},
        ScriptCase{"expect colour /Canvas/Label == #FE0000", 0},
        ScriptCase{"expect colour /Canvas/Label == #FD0000", 1},
        ScriptCase{"wait-until colour /Canvas/Label == #FF0000 within 0.1", 0},
        ScriptCase{"wait-until position /B near 3 0 4 within 0.5 within 0.1", 0},
        ScriptCase{"expect colour /Canvas/Button == #FFFFFF  # a comment after a colour", 0},
        ScriptCase{"expect colour /Canvas/Button == #000000", 1, "(label on /Canvas/Button/Caption)"},
        ScriptCase{"expect colour /Canvas/Bare == #000000", 2, "no Text or Image on /Canvas/Bare"},
        ScriptCase{"expect colour /Canvas/Label < #FF0000", 2},
        ScriptCase{"expect colour /Canvas/Label == #FF00", 2, "expected a colour (#RRGGBB or #RRGGBBAA)"},
        ScriptCase{"expect colour /Canvas/Label == red", 2}));

// Creation order survives destruction: the instance after a destroyed one moves up.
TEST_F(WorldExpectations, InstancesCountsAndReferencesFollowDestruction) {
    rt().destroy(rt().scenes().find("/Off"));
    // One frame runs between the destruction and the checks. /A's caption is then empty, as its
    // label went with /Off, and two probes remain.
    EXPECT_EQ(script("frames 1\nexpect empty @ScnProbe.caption\nexpect count @ScnProbe == 2\n").exit, 0);
    GameObject* a = rt().scenes().find("/A");
    ASSERT_NE(a, nullptr);
    rt().destroy(a);
    // With /A gone too, /B is the one probe left and answers to #0. The radius of 100 is wide
    // enough for any probe placed here, so the second line can fail only because #1 no longer
    // exists, which the exit code 2 and the message confirm.
    const Result r = script(
        "frames 1\nexpect position @ScnProbe#0 near 3 0 4 within 0.01\nexpect position @ScnProbe#1 near 0 0 0 within "
        "100\n");
    EXPECT_EQ(r.exit, 2) << r.err;
    EXPECT_NE(r.err.find("no live ScnProbe#1 (1 live)"), std::string::npos) << r.err;
}

}  // namespace

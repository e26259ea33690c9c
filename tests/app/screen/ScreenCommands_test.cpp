/*
 * Runs one-line scripts against a small laid-out screen and checks the verdicts on object
 * rectangles and ad views. The fixture registers the screen commands, opens a session whose loader
 * builds the scene in code, loads it, and then shows a MAX ad and waits until it is reported as
 * shown. The parameterised test then runs one line per fresh fixture and compares the exit code
 * and part of the error text. The expected numbers are in reference-screen units with y growing
 * downwards, not in canvas units.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/ScenarioLab.h"
#include "app/headless/screen/ScreenCommands.h"
#include "engine/platform/ads/MaxSdk.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::GameObject;

// Using one point for both anchors and the pivot makes sizeDelta the full size and pins the box to
// that point of its parent: {1, 0} puts its bottom-right corner in the parent's bottom-right
// corner. Size is in canvas units.
GameObject* box(const char* name, GameObject* parent, glm::vec2 anchor, glm::vec2 size, bool active = true) {
    GameObject* o = GameObject::create(name, parent);
    auto* rt = o->addComponent<engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = anchor;
    rt->sizeDelta = size;
    o->setActive(active);
    return o;
}

// A 1920×1080 canvas, drawn at two thirds on the 1280×720 reference screen: a title
// at the top edge (x 440 y 0 w 400 h 40), a box in the bottom-right corner (x 1080 y 620
// w 200 h 100), one in the middle (x 540 y 260 w 200 h 200) and a hidden one.
void buildScreen() {
    GameObject* canvas = GameObject::create("Canvas");
    canvas->addComponent<engine::Canvas>()->referenceResolution = {1920.0f, 1080.0f};
    // 600 by 60 canvas units become 400 by 40 at two thirds, and centring gives x = (1280 - 400) /
    // 2 = 440. Changing a size or anchor here shifts the numbers in the table below.
    box("Title", canvas, {0.5f, 1.0f}, {600.0f, 60.0f});
    box("Corner", canvas, {1.0f, 0.0f}, {300.0f, 150.0f});
    box("Middle", canvas, {0.5f, 0.5f}, {300.0f, 300.0f});
    box("Off", canvas, {0.5f, 0.5f}, {300.0f, 300.0f}, false);
}

// The lab with the screen scene and a MAX medium rectangle at the bottom-right
// (x 980 y 470 w 300 h 250).
class ScreenCommands : public lab::ScenarioLab {
protected:
    void SetUp() override {
        ScenarioLab::SetUp();
        frontend::installScreenCommands(extensions);
        frontend::GameSession::Settings s;
        s.dataDir = dir_.path();
        // The key must equal the name given to the scene command in the script below.
        s.makeLoader = [] { return std::make_unique<lab::CodeContent>(std::map<std::string, lab::CodeContent::Builder>{
                                {"Screen", buildScreen}}); };
        session_ = std::make_unique<frontend::GameSession>(clock_, std::move(s));
        // A fatal failure in SetUp keeps the test body from running, so a scene that did not load
        // is not mistaken for a wrong layout.
        ASSERT_EQ(script("scene Screen\n").exit, 0);
        engine::MaxSdk& max = rt().service<engine::MaxSdk>();
        max.createView(engine::AdFormat::MRec, "mrec", engine::AdPosition::BottomRight);
        max.showView(engine::AdFormat::MRec, "mrec");
        // The ad need not be up as soon as showView returns, so the script waits for it; otherwise
        // the banner rows could see it hidden.
        ASSERT_EQ(script("wait-until banner mrec max shown within 2\n").exit, 0);
    }
    Result script(const std::string& text) { return run(text, 1.0f / 60.0f, &extensions); }

    frontend::ScenarioExtensions extensions;
};

struct LineCase {
    const char* line;
    int exit;
    const char* says = "";  // part of the failure message
};

class ScreenExpectation : public ScreenCommands, public ::testing::WithParamInterface<LineCase> {};

// Exit 0 means the expectation held, 1 that it did not, and 2 that the line could not run. The
// message is searched for as a substring, so a row quotes just the part that matters.
TEST_P(ScreenExpectation, HoldsFailsOrCannotRunAsTheScreenIsLaidOut) {
    const Result r = script(std::string(GetParam().line) + "\n");
    EXPECT_EQ(r.exit, GetParam().exit) << r.err;
    EXPECT_NE(r.err.find(GetParam().says), std::string::npos) << r.err;
}

// Touching edges count as within: /Canvas/Corner fits exactly in 200 by 100 and fails at width
// 199. The ad spans x 980 to 1280 and y 470 to 720, so it covers the corner box but misses the
// middle one, which ends at x 740. Something not drawn fails an overlap check even when false is
// expected, so a hidden object cannot pass as a clear one.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScreenExpectation,
    ::testing::Values(
        LineCase{"expect rect /Canvas/Title within 440 0 400 50", 0},
        LineCase{"expect rect /Canvas/Title within 0 56 1280 664", 1, "got x 440 y 0 w 400 h 40"},
        LineCase{"expect rect /Canvas/Corner within 1080 620 200 100", 0},
        LineCase{"expect rect /Canvas/Corner within 1080 620 199 100", 1},
        LineCase{"expect rect /Canvas/Title overlaps /Canvas/Middle false", 0},
        LineCase{"expect rect /Canvas/Middle overlaps /Canvas/Corner true", 1, "got false"},
        LineCase{"expect rect /Canvas/Middle overlaps /Canvas true", 0},
        LineCase{"expect rect /Canvas/Off within 0 0 1280 720", 1, "/Canvas/Off is not shown"},
        LineCase{"expect rect /Canvas/Middle overlaps /Canvas/Off false", 1, "/Canvas/Off is not shown"},
        LineCase{"expect banner mrec max shown", 0},
        LineCase{"expect banner mrec admob shown", 1, "got hidden"},
        LineCase{"expect banner banner max hidden", 0},
        LineCase{"expect banner mrec max hidden", 1, "got shown at x 980 y 470 w 300 h 250"},
        LineCase{"expect banner-rect mrec max overlaps /Canvas/Corner true", 0},
        LineCase{"expect banner-rect mrec max overlaps /Canvas/Middle true", 1, "got false"},
        LineCase{"expect banner-rect mrec max overlaps /Canvas/Middle false", 0},
        LineCase{"expect banner-rect mrec admob overlaps /Canvas/Middle false", 1, "no admob mrec drawn"},
        LineCase{"expect banner-rect mrec max overlaps /Canvas/Off false", 1, "/Canvas/Off is not shown"},
        // Lines that cannot run.
        LineCase{"expect rect /Canvas/Title within 1 2 3", 2},
        LineCase{"expect rect /Canvas/Title overlaps /Canvas/Middle", 2},
        LineCase{"expect rect /Canvas/Title beside /Canvas/Middle true", 2},
        LineCase{"expect rect /Canvas/Nowhere within 0 0 1 1", 2, "/Canvas/Nowhere"},
        LineCase{"expect banner interstitial max shown", 2},
        LineCase{"expect banner mrec max drawn", 2},
        LineCase{"expect banner-rect mrec max overlaps /Canvas/Corner maybe", 2},
        LineCase{"expect banner-rect mrec overlaps /Canvas/Corner true", 2}));

}  // namespace

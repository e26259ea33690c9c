/*
 * Clicks are made up at positions taken from AdOverlay::layout() and handed to overlay.handle(),
 * which edits the event list in place. Each test then looks at what the game beneath would still
 * receive and at what AdSimulation now holds. Ads and dialogs are put up through the simulation
 * service of the fixture's runtime, so the overlay and the test share that state.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/platform/ads/AdSimulation.h"
#include "engine/render/AdOverlay.h"

using namespace engine;

namespace {

class AdOverlayTest : public rendertest::RuntimeTest {
protected:
    const glm::vec2 window{1280.0f, 720.0f};
    AdOverlay overlay;

    static WindowEvent click(glm::vec2 at) {
        WindowEvent e;
        e.type = WindowEvent::Type::MouseButton;
        e.key = KeyCode::Mouse0;
        e.down = true;
        e.position = at;
        return e;
    }
    static glm::vec2 centre(const AdOverlay::Box& b) { return (b.min + b.max) * 0.5f; }

    uint64_t show(AdFormat format) {
        AdCreative c;
        c.format = format;
        c.adUnit = "unit";
        return rt.service<AdSimulation>().present(c, "test", {});
    }
    size_t shown() { return rt.service<AdSimulation>().shownAds().size(); }
};

}  // namespace

TEST_F(AdOverlayTest, WithNothingUpTheGameHearsEveryClick) {
    // The click lands where the close button would be, so the overlay must look for an ad and not
    // just at the position.
    std::vector<WindowEvent> events{click(centre(AdOverlay::layout(window).close))};
    overlay.handle(events, window);
    EXPECT_EQ(events.size(), 1u);
}

// An interstitial's close button works only once its countdown ran out; a rewarded ad
// can be left at once. Either way the game beneath hears none of the clicks.
TEST_F(AdOverlayTest, TheCloseButtonFollowsTheFormatsCountdown) {
    const glm::vec2 closeAt = centre(AdOverlay::layout(window).close);
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        SCOPED_TRACE(int(format));
        show(format);
        std::vector<WindowEvent> events{click(closeAt)};
        overlay.handle(events, window);
        EXPECT_TRUE(events.empty());
        // The interstitial survives its click, so the loop below has to clear it. Left up, it
        // would still be counted when the rewarded ad expects 0.
        EXPECT_EQ(shown(), format == AdFormat::Rewarded ? 0u : 1u);
        while (shown() > 0) rt.service<AdSimulation>().close(rt.service<AdSimulation>().shownAds().back().id);
    }
}

TEST_F(AdOverlayTest, TheConsentDialogTakesEitherAnswer) {
    const AdOverlay::Layout l = AdOverlay::layout(window);
    for (bool agree : {true, false}) {
        std::optional<bool> answer;
        rt.service<AdSimulation>().presentDialog(AdNetwork::AdMob, "Consent", 5.0, [&](bool yes) { answer = yes; });
        std::vector<WindowEvent> events{click(centre(agree ? l.agree : l.decline))};
        overlay.handle(events, window);
        // The click does not have to call back at once: the answer is read after deliverDue() has
        // run. The callback writes to a local by reference, so delivery must happen within this
        // pass of the loop.
        rt.service<AdSimulation>().deliverDue();
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(*answer, agree);
        EXPECT_TRUE(rt.service<AdSimulation>().dialogs().empty());
    }
}

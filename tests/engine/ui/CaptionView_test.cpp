/*
 * Takes a caption view through silence, two speakers at once and the end of their words, with a
 * tick before each look at the plain text, the coloured label and the backdrop.
 */
#include "engine/ui/CaptionView.h"

#include "UiTestFixture.h"
#include "engine/media/CaptionTrack.h"
#include "engine/ui/Text.h"

using namespace engine;

using CaptionViewTest = uitest::UiTest;

TEST_F(CaptionViewTest, TheLabelShowsEachSpeakerInColourAndTheBackdropOnlyWithWords) {
    GameObject* band = GameObject::create("Subtitles");
    GameObject* backdrop = GameObject::create("Backdrop", band);
    auto* label = band->addComponent<Text>();
    auto* view = band->addComponent<CaptionView>();
    view->background.reset(backdrop);
    CaptionTrack& track = rt_.service<CaptionTrack>();
    track.registerSpeaker({"auctioneer", "AUCTIONEER", Color(1.0f, 0.0f, 0.0f, 1.0f)});
    rt_.tick(0.1f);
    EXPECT_FALSE(backdrop->activeSelf());
    EXPECT_EQ(view->shownText(), "");

    // The registered id brings its own name and colour, red 1, 0, 0 becoming #FF0000. "Rosa" was
    // not registered, so the name itself is shown in capitals, in another colour.
    track.say(CaptionTrack::kNarratorChannel, "auctioneer", "four hundred $ one", 1.0f);
    track.say(7, "Rosa", "four hundred $", 1.0f);
    rt_.tick(0.1f);
    EXPECT_TRUE(backdrop->activeSelf());
    EXPECT_EQ(view->shownText(), "AUCTIONEER: four hundred $ one\nROSA: four hundred $");
    EXPECT_EQ(label->text, "<color=#FF0000>AUCTIONEER:</color> four hundred $ one\n"
                           "<color=#F2C24F>ROSA:</color> four hundred $");

    // Both captions were given 1.0 and 0.1 has already passed, so this tick outlasts them.
    rt_.tick(1.0f);
    EXPECT_EQ(view->shownText(), "");
    EXPECT_EQ(label->text, "");
    EXPECT_FALSE(backdrop->activeSelf());
}

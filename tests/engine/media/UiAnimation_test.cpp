/*
 * Plays a panel's outro and intro and checks its visibility along the way and whether the object
 * ends up hidden. The fixture uses a linear half-second outro, so visibility falls evenly with
 * time.
 */
#include "engine/media/UiAnimation.h"

#include <gtest/gtest.h>

#include "MediaFixture.h"

using namespace engine;

namespace {

struct UiAnimationTest : mediatest::MediaTest {
    GameObject* panel = nullptr;
    UiAnimation* anim = nullptr;
    void SetUp() override {
        panel = object("CollectPopupBG");
        anim = panel->addComponent<UiAnimation>();
        anim->outroDuration = 0.5f;
        anim->ease = Ease::Linear;
        frames(1);
    }
};

}  // namespace

TEST_F(UiAnimationTest, OutroFadesOutThenHidesTheObjectEvenWhilePaused) {
    Time::setTimeScale(0.0f);
    anim->outro();
    seconds(0.25);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_NEAR(anim->visibility(), 0.5f, 0.05f);
    anim->outro();  // a second call does not start over
    // This makes 0.55 s since the first outro(). Had the second call started over, only 0.3 of the
    // 0.5 s would have passed and the panel would still be showing.
    seconds(0.3);
    EXPECT_FALSE(panel->activeSelf());
    panel->setActive(true);
    EXPECT_EQ(anim->visibility(), 1.0f) << "shown again, it is whole";
}

TEST_F(UiAnimationTest, IntroMidOutroTurnsBackFromWhatIsOnScreen) {
    anim->introDuration = 0.5f;
    anim->outro();
    seconds(0.25);
    const float v = anim->visibility();
    anim->intro();
    EXPECT_NEAR(anim->visibility(), v, 1e-4f);
    seconds(0.6);
    EXPECT_EQ(anim->visibility(), 1.0f);
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(UiAnimationTest, ADisabledAnimationStillHidesItsPanel) {
    anim->setEnabled(false);
    // The panel must be hidden on return, as no frame is stepped before the check.
    anim->outro();
    EXPECT_FALSE(panel->activeSelf());
}

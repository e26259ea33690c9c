/*
 * Checks the static queries that combine CanvasGroup settings from an object up through its
 * parents. Enabled groups multiply their alphas, each first held within [0, 1], and a single one
 * with blocksRaycasts off denies raycasts below it. With no group the alpha is 1.
 */
#include <cmath>

#include "engine/ui/CanvasGroup.h"
#include "UiTestFixture.h"

using namespace engine;

using CanvasGroupTest = uitest::UiTest;

TEST_F(CanvasGroupTest, AlphaAndRaycastsCombineOverEveryEnabledGroupAbove) {
    GameObject* screen = GameObject::create("Screen");
    GameObject* panel = GameObject::create("Panel", screen);
    GameObject* label = GameObject::create("Label", panel);
    EXPECT_EQ(CanvasGroup::groupAlpha(*label), 1.0f);

    screen->addComponent<CanvasGroup>()->alpha = 0.5f;
    auto* fade = panel->addComponent<CanvasGroup>();
    fade->alpha = 0.5f;
    auto* off = label->addComponent<CanvasGroup>();
    off->alpha = 0.0f;
    off->blocksRaycasts = false;
    off->setEnabled(false);
    EXPECT_EQ(CanvasGroup::groupAlpha(*label), 0.25f);
    EXPECT_TRUE(CanvasGroup::groupsAllowRaycasts(*label));

    off->setEnabled(true);
    EXPECT_EQ(CanvasGroup::groupAlpha(*label), 0.0f);
    EXPECT_FALSE(CanvasGroup::groupsAllowRaycasts(*label));
    EXPECT_TRUE(CanvasGroup::groupsAllowRaycasts(*panel));

    // Out-of-range and broken alphas from a fade stay within [0, 1].
    off->alpha = 3.0f;
    // The 3.0 counts as 1, giving 0.5 * 0.5 * 1 = 0.25. The NaN set next counts as 0 and makes the
    // whole product 0.
    EXPECT_EQ(CanvasGroup::groupAlpha(*label), 0.25f);
    fade->alpha = std::nanf("");
    EXPECT_EQ(CanvasGroup::groupAlpha(*label), 0.0f);
}

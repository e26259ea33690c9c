/*
 * Checks the lookups from a UI object to its label, picture, button and canvas on one chain:
 * Canvas, Nested, Btn, Caption. Label lookup searches downwards through inactive children, while
 * canvas lookup climbs upwards.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "UiTestFixture.h"

using namespace engine;

using UiQueryTest = uitest::UiTest;

TEST_F(UiQueryTest, FindsTheLabelAndPictureOfAControlEvenWhenHidden) {
    GameObject* canvas = GameObject::create("Canvas");
    auto* outer = canvas->addComponent<Canvas>();
    GameObject* nested = GameObject::create("Nested", canvas);
    nested->addComponent<Canvas>();
    GameObject* button = GameObject::create("Btn", nested);
    button->addComponent<Button>();
    auto* background = button->addComponent<Image>();
    GameObject* caption = GameObject::create("Caption", button);
    auto* label = caption->addComponent<Text>();
    caption->setActive(false);

    EXPECT_EQ(labelOf(*button), label);
    EXPECT_EQ(imageOf(*button), background);  // its own picture before any below it
    EXPECT_EQ(labelOf(*canvas), label);
    EXPECT_EQ(buttonOf(*caption), nullptr);  // a control is only ever its own
    // Nested carries a canvas too and is nearer, so this holds only if the search goes on to the
    // outermost one.
    EXPECT_EQ(canvasOf(*caption), outer);
}

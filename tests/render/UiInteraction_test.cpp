/*
 * Drives the controls with made-up window events and checks what they do in response. Each send
 * collects a new frame and passes it with a batch of events to one UiInteraction object, which
 * remembers the pressed control and the field being edited from one batch to the next. The tests
 * can therefore split a press, a drag and a release over several sends and look at the state in
 * between.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/render/UiInteraction.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace {

class UiInteractionTest : public rendertest::UiTest {
protected:
    Button* button(const std::string& name, glm::vec2 pos, int* clicks) {
        GameObject* o = box(name, pos, {200, 100});
        auto* b = o->addComponent<Button>();
        // The listener keeps the pointer, so the counter must live as long as the button can be
        // clicked.
        b->onClick.addListener([clicks] { ++*clicks; });
        return b;
    }
    // The frame is collected before the events are handled: scene changes made before a send are
    // seen, and the whole batch works on the same layout.
    void send(std::vector<WindowEvent> events) { ui.handle(frame(), events); }
    void click(glm::vec2 layout) { send({mouse(at(layout.x, layout.y), true), mouse(at(layout.x, layout.y), false)}); }

    UiInteraction ui;
};

}  // namespace

TEST_F(UiInteractionTest, ButtonClicksWhenReleasedOverWhereItWasPressed) {
    int clicks = 0;
    Button* b = button("Bid", {100, 100}, &clicks);
    click({150, 150});
    EXPECT_EQ(clicks, 1);

    send({mouse(at(150, 150), true)});
    EXPECT_EQ(ui.lookOf(*b), UiInteraction::Look::Pressed);
    EXPECT_EQ(clicks, 1) << "nothing happens on the way down";
    // The button spans 100 to 300 by 100 to 200, so the pointer is well outside it at release.
    send({move(at(800, 800)), mouse(at(800, 800), false)});
    EXPECT_EQ(clicks, 1) << "sliding off before letting go cancels the click";

    b->interactable = false;
    click({150, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ui.lookOf(*b), UiInteraction::Look::Disabled);
}

// A pedal is held from pointer down to pointer up, and let go even when the pointer
// slid off it first; a pedal that is not usable is never held.
TEST_F(UiInteractionTest, HeldButtonSeesDownAndUpEvenWhenSlidOff) {
    int clicks = 0, downs = 0, ups = 0;
    Button* pedal = button("Brake", {100, 100}, &clicks);
    pedal->onPointerDown.addListener([&downs] { ++downs; });
    pedal->onPointerUp.addListener([&ups] { ++ups; });

    send({mouse(at(150, 150), true)});
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 0);
    // The same gesture that cancels a click must still report the release, or a pedal would stay
    // held.
    send({move(at(800, 800)), mouse(at(800, 800), false)});
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(clicks, 0);

    click({150, 150});
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(ups, 2);
    EXPECT_EQ(clicks, 1);

    pedal->interactable = false;
    click({150, 150});
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(ups, 2);
}

TEST_F(UiInteractionTest, ToggleFlipsOnClick) {
    GameObject* o = box("Sound", {100, 100}, {100, 100});
    auto* t = o->addComponent<Toggle>();
    // The toggle starts switched off, so the first click turns it on.
    click({150, 150});
    EXPECT_TRUE(t->isOn());
    click({150, 150});
    EXPECT_FALSE(t->isOn());
}

TEST_F(UiInteractionTest, KeyHintPressesTheTopmostUsableButtonShowingIt) {
    int under = 0, over = 0, locked = 0, other = 0;
    button("Under", {100, 100}, &under)->keyHint = "e";
    button("Over", {400, 100}, &over)->keyHint = "E";
    // Made after the other two E buttons, it ranks above them but cannot be used, so the search
    // has to go on to the next one below.
    Button* lockedButton = button("Locked", {700, 100}, &locked);
    lockedButton->keyHint = "E";
    lockedButton->interactable = false;
    button("Other", {900, 100}, &other)->keyHint = "Space";

    send({key(KeyCode::E)});
    EXPECT_EQ(over, 1) << "the later button is drawn on top; key hints ignore case";
    EXPECT_EQ(under + locked, 0);
    send({key(KeyCode::E, true, true)});
    EXPECT_EQ(over, 1) << "a held key repeating is not a new press";
    send({key(KeyCode::E, false)});
    EXPECT_EQ(over, 1);
    send({key(KeyCode::Space)});
    EXPECT_EQ(other, 1);
}

TEST_F(UiInteractionTest, TypingEditsTheClickedFieldUntilReturnOrEscape) {
    GameObject* o = box("Name", {100, 100}, {400, 80});
    auto* field = o->addComponent<InputField>();
    field->contentType = InputField::ContentType::Name;
    field->text = "Al";
    std::vector<std::string> ended;
    field->onEndEdit.addListener([&](const std::string& s) { ended.push_back(s); });

    send({text("x")});
    EXPECT_EQ(field->text, "Al") << "nothing is typed before the field is clicked";
    click({150, 140});
    ASSERT_TRUE(ui.typing());
    // "Al" grows to "Alic", then é is accepted and Backspace removes it whole, although it is two
    // bytes in UTF-8. From " 7" only the blank stays, and b becomes a capital after it.
    send({text("i"), text("c"), text("é"), key(KeyCode::Backspace), text(" 7"), text("b")});
    EXPECT_EQ(field->text, "Alic B") << "the field keeps only what it accepts; a name word starts with a capital";
    // Here a repeating key does count, unlike with key hints: the two Backspaces take away "B" and
    // the blank, and Return reports the text.
    send({key(KeyCode::Backspace), key(KeyCode::Backspace, true, true), key(KeyCode::Return)});
    EXPECT_FALSE(ui.typing());
    EXPECT_EQ(ended, std::vector<std::string>{"Alic"});

    click({150, 140});
    // The e makes it "Alice", and Escape returns to the text from when this edit began.
    send({text("e"), key(KeyCode::Escape)});
    EXPECT_EQ(field->text, "Alic") << "Escape puts the text back";
    EXPECT_FALSE(ui.typing());

    click({150, 140});
    send({text("e")});
    // Empty screen, far from the field: the edit ends as with Return, and the typed text is kept.
    click({1500, 900});
    EXPECT_EQ(field->text, "Alice");
    EXPECT_EQ(ended.back(), "Alice") << "clicking elsewhere ends the edit";

    click({150, 140});
    field->gameObject()->setActive(false);
    send({text("z")});
    EXPECT_FALSE(ui.typing()) << "a field that goes away ends the typing";
    EXPECT_EQ(field->text, "Alice");
}

TEST_F(UiInteractionTest, SliderFollowsThePointerWhileHeld) {
    GameObject* o = box("Volume", {100, 100}, {400, 40});
    auto* s = o->addComponent<Slider>();
    s->setMaxValue(10.0f);
    s->setWholeNumbers(true);
    // The slider starts at x = 100 and is 400 wide, so 220 is 120 / 400 = 0.3 of the way, or 3 on
    // a range of 0 to 10.
    send({mouse(at(220, 120), true)});
    EXPECT_FLOAT_EQ(s->value(), 3.0f) << "three tenths of the way along";
    send({move(at(2000, 120))});
    EXPECT_FLOAT_EQ(s->value(), 10.0f) << "dragging past the end stops at the end";
    // Were the slider still held, moving to its left end would set it to 0.
    send({mouse(at(2000, 120), false), move(at(100, 120))});
    EXPECT_FLOAT_EQ(s->value(), 10.0f) << "let go, it stays";

    o->addComponent<CanvasGroup>()->interactable = false;
    // Without the lock this press would count: 50 / 400 of 10 is 1.25, far from the 10 that must
    // remain.
    send({mouse(at(150, 120), true), mouse(at(150, 120), false)});
    EXPECT_FLOAT_EQ(s->value(), 10.0f) << "a locked group keeps the slider still";
}

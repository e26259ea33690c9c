/*
 * Exercises an InputField through typeText and setText and records its two events, in order, in
 * one list. typeText replaces the text with the accepted part of the input, then raises
 * onValueChanged and onEndEdit, or returns false and changes nothing when the field is not usable.
 * setText applies the same filter but raises only onValueChanged, and only if the filtered text
 * differs. Both keep the placeholder in step with whether the text is empty.
 */
#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "UiTestFixture.h"

using namespace engine;
using CT = InputField::ContentType;

namespace {

struct InputFieldTest : uitest::UiTest {
    GameObject* object = GameObject::create("NameInput");
    InputField* field = object->addComponent<InputField>();
    std::vector<std::string> heard;
    InputFieldTest() {
        field->onValueChanged.addListener([this](const std::string& t) { heard.push_back("changed " + t); });
        field->onEndEdit.addListener([this](const std::string& t) { heard.push_back("end " + t); });
    }
};

struct TypingCase {
    CT type;
    // Counts accepted characters, with zero or a negative number meaning no limit.
    int32_t limit;
    std::string typed;
    std::string expected;
};

}  // namespace

TEST_F(InputFieldTest, TypingKeepsWhatTheContentTypeAcceptsUpToTheLimit) {
    // A minus counts towards the limit, so "-12345" with limit 3 gives "-12". Name drops leading
    // spaces and apostrophes, digits and repeated separators, and capitalises after a space but
    // not after an apostrophe: "  'ann'' 2 lee " becomes "Ann' Lee ", keeping one trailing space.
    // The broken UTF-8 literal is written in two pieces because b is a hex digit and would
    // otherwise extend the \xC3 escape.
    const std::vector<TypingCase> cases = {
        {CT::Standard, 0, "Hello, world! 123", "Hello, world! 123"},
        {CT::Standard, 0, "tab\there\nline", "tabhereline"},  // one line, no control characters
        {CT::Standard, 5, "abcdefgh", "abcde"},
        {CT::Standard, 2, "h\xC3\xA9llo", "h\xC3\xA9"},       // the limit counts characters, not bytes
        {CT::Standard, 0, "a\xC3" "b\xFF\xE2\x82", "ab"},     // broken UTF-8 is dropped, never split
        {CT::Standard, -1, "no limit", "no limit"},
        {CT::IntegerNumber, 0, "-12-3a4", "-1234"},
        {CT::IntegerNumber, 0, "1.5", "15"},
        {CT::IntegerNumber, 3, "-12345", "-12"},
        {CT::DecimalNumber, 0, "-1.2.3", "-1.23"},
        {CT::DecimalNumber, 0, "1,5e3", "153"},
        {CT::Alphanumeric, 0, "R2-D2 \xC3\xA9t\xC3\xA9", "R2D2t"},
        {CT::Name, 0, "john  o'neil", "John O'neil"},
        {CT::Name, 0, "  'ann'' 2 lee ", "Ann' Lee "},
        {CT::Name, 0, "\xC3\xA9mile zola", "\xC3\xA9mile Zola"},  // non-ASCII letters pass unchanged
        {CT::Name, 4, "bob smith", "Bob "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << " limit " << c.limit << " typed '"
                                        << c.typed << "'");
        // One field serves all rows, so type and limit must be set before typing. The previous
        // row's text is still in it, which also shows that typing replaces the text and does not
        // append.
        field->contentType = c.type;
        field->characterLimit = c.limit;
        heard.clear();
        ASSERT_TRUE(field->typeText(c.typed));
        EXPECT_EQ(field->text, c.expected);
        EXPECT_EQ(heard, (std::vector<std::string>{"changed " + c.expected, "end " + c.expected}));
    }
}

TEST_F(InputFieldTest, TypingIsRefusedUnlessTheFieldIsUsable) {
    // Writing the member directly bypasses the events, so heard stays empty until the final check.
    field->text = "kept";
    field->interactable = false;
    EXPECT_FALSE(field->typeText("new"));
    // Interactable is restored after hiding the object, which leaves inactivity as the sole reason
    // for the second refusal.
    object->setActive(false);
    field->interactable = true;
    EXPECT_FALSE(field->typeText("new"));
    EXPECT_EQ(field->text, "kept");
    EXPECT_TRUE(heard.empty());
}

TEST_F(InputFieldTest, SetTextFromCodeIsFilteredAndTellsOnlyAChange) {
    field->contentType = CT::IntegerNumber;
    // "42x" is filtered to "42" and reported once. The following "42" equals the stored text and
    // stays silent.
    field->setText("42x");
    field->setText("42");
    EXPECT_EQ(field->text, "42");
    EXPECT_EQ(heard, std::vector<std::string>{"changed 42"});
}

TEST_F(InputFieldTest, PlaceholderShowsOnlyWhileTheFieldIsEmpty) {
    GameObject* hint = GameObject::create("Placeholder", object);
    Text* hintLabel = hint->addComponent<Text>();
    field->placeholder = hint;
    field->typeText("Sam");
    // The placeholder is shown and hidden through the enabled flag of its Text.
    EXPECT_FALSE(hintLabel->enabled());
    field->typeText("");
    EXPECT_TRUE(hintLabel->enabled());
    field->setText("Kim");
    EXPECT_FALSE(hintLabel->enabled());
}

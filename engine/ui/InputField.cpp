/*
 * Filters what goes into a one-line text entry and announces the result. Both typeText() and
 * setText() pass their input through accepted(), which builds a new string one UTF-8 character at
 * a time and lets appendIfAccepted() judge each against what was kept so far. The new text is
 * stored and the placeholder updated before any handler runs. Writing the `text` field directly
 * skips the filter, the placeholder and the events.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Appends `ch` (one whole character) to `out` when the content type accepts it there.
bool appendIfAccepted(std::string& out, std::string_view ch, InputField::ContentType type) {
    using CT = InputField::ContentType;
    // Needs a non-empty `ch`; accepted() ensures that by skipping zero lengths.
    const char c = ch[0];
    const bool ascii = ch.size() == 1;
    if (ascii && (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)) return false;
    switch (type) {
        case CT::Standard: break;
        case CT::IntegerNumber:
            // `out` holds only accepted characters, so a minus that follows refused ones still
            // counts as first: "a-5" gives "-5".
            if (!ascii || !(isDigit(c) || (c == '-' && out.empty()))) return false;
            break;
        case CT::DecimalNumber:
            if (!ascii) return false;
            if (!(isDigit(c) || (c == '-' && out.empty()) || (c == '.' && out.find('.') == std::string::npos))) {
                return false;
            }
            break;
        case CT::Alphanumeric:
            if (!ascii || !(isDigit(c) || isAsciiLetter(c))) return false;
            break;
        case CT::Name: {
            const bool letter = !ascii || isAsciiLetter(c);
            // An empty result acts as if a blank came before it, so the first letter is
            // capitalised like any other word start.
            const char prev = out.empty() ? ' ' : out.back();
            if (c == ' ') {
                if (out.empty() || prev == ' ') return false;
                break;
            }
            if (c == '\'') {
                if (out.empty() || prev == ' ' || prev == '\'') return false;
                break;
            }
            if (!letter) return false;
            // Only an ASCII letter at the start of a word is raised; one after an apostrophe is
            // left alone, so "mary o'neil" becomes "Mary O'neil".
            if (ascii && prev == ' ' && c >= 'a' && c <= 'z') {
                out += static_cast<char>(c - 'a' + 'A');
                return true;
            }
            break;
        }
    }
    out += ch;
    return true;
}

}  // namespace

std::string InputField::accepted(std::string_view typed) const {
    std::string out;
    int32_t count = 0;
    size_t i = 0;
    while (i < typed.size()) {
        // Refused characters do not use up the limit: with a limit of 2 and IntegerNumber, "a123"
        // gives "12".
        if (characterLimit > 0 && count >= characterLimit) break;
        const size_t n = utf8CharLength(typed.substr(i));
        if (n == 0) {
            // Steps over a single byte so the scan advances and can pick up again at the next
            // valid character.
            ++i;
            continue;
        }
        if (appendIfAccepted(out, typed.substr(i, n), contentType)) ++count;
        i += n;
    }
    return out;
}

bool InputField::typeText(const std::string& typed) {
    if (!isUsable()) return false;
    text = accepted(typed);
    showPlaceholder();
    const std::string result = text;  // handlers may change the field; each hears what was typed
    // Fires even when the text is the same as before, unlike setText().
    onValueChanged.invoke(gameObject(), result);
    onEndEdit.invoke(gameObject(), result);
    return true;
}

void InputField::setText(std::string value) {
    std::string next = accepted(value);
    if (next == text) return;
    text = std::move(next);
    showPlaceholder();
    onValueChanged.invoke(gameObject(), text);
}

void InputField::onEnable() { showPlaceholder(); }

void InputField::showPlaceholder() const {
    if (!placeholder) return;
    if (Text* label = placeholder->getComponent<Text>()) label->setEnabled(text.empty());
}

void InputField::reflect(TypeBuilder<InputField>& b) {
    b.field("text", &InputField::text)
        .field("placeholder", &InputField::placeholder)
        .field("characterLimit", &InputField::characterLimit)
        .field("contentType", &InputField::contentType)
        .field<bool>("interactable", &InputField::interactable)
        .op("SetText", &InputField::setText);
}

}  // namespace engine

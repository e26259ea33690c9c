/*
 * Produces the runs drawn for a label, either from its markup or as one plain run.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RichText.h"

namespace engine {

TextStyle Text::baseStyle() const { return TextStyle{color, fontSize, bold, false}; }

std::vector<TextRun> Text::runs() const {
    // Tags can switch bold on but not off, so <b> has no visible effect in a bold label.
    if (richText) return parseRichText(text, baseStyle());
    // Agrees with parseRichText(), which also returns no runs for empty text.
    if (text.empty()) return {};
    return {TextRun{text, baseStyle()}};
}

void Text::reflect(TypeBuilder<Text>& b) {
    b.field("text", &Text::text)
        .field("color", &Text::color)
        .field("fontSize", &Text::fontSize)
        .field("alignment", &Text::alignment)
        .field("richText", &Text::richText)
        .field("bold", &Text::bold)
        .op("SetText", &Text::setText);
}

}  // namespace engine

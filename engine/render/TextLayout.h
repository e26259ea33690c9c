#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextRun.h"

namespace engine {

// A label's runs broken into lines inside its rectangle. Lines break at blanks when a
// word would cross the right edge, and at "\n"; a word longer than the whole width
// stays on its line and overflows. Lines overflowing the bottom are kept (a label that
// does not fit shows more, not less). Sizes are in the units the measure is given.
class TextLayout {
public:
    struct Piece {
        std::string text;
        TextStyle style;
        glm::vec2 position;  // top-left corner of the piece, y growing downwards from the rect's top
        float width = 0.0f;
    };

    // Width of `text` in `style` at a size of style.size × `scale`.
    using Measure = std::function<float(std::string_view text, const TextStyle& style, float pixelSize)>;

    static constexpr float kLineSpacing = 1.15f;  // line height as a multiple of the font size

    // `width`/`height` of the box, `scale` from label sizes to the measure's units.
    static std::vector<Piece> layout(const std::vector<TextRun>& runs, Text::Alignment alignment, float width,
                                     float height, float scale, const Measure& measure);
};

}  // namespace engine

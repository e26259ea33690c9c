/*
 * Checks how styled text is broken into lines and placed in a box. Each test passes runs, an
 * alignment, a box size, a scale and a measuring function to layout, then reads the text and
 * position of the pieces that come back. The fake measure needs no font, so expected positions can
 * be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/render/TextLayout.h"

using namespace engine;

namespace {

// Every character is as wide as the pixel size: easy sums.
float monospace(std::string_view s, const TextStyle&, float px) { return float(s.size()) * px; }

TextStyle style(int size, Color c = Color(1.0f)) {
    TextStyle st;
    st.size = size;
    st.color = c;
    return st;
}

std::vector<std::string> textsOf(const std::vector<TextLayout::Piece>& pieces) {
    std::vector<std::string> out;
    for (const auto& p : pieces) out.push_back(p.text);
    return out;
}

}  // namespace

TEST(TextLayout, WrapsAtBlanksAndLineBreaks) {
    const std::vector<TextRun> runs{{"one two three\nfour", style(10)}};
    // At 10 per character "one two" takes 70 and fits in 85, while adding " three" would take 130.
    // The blank at the break belongs to neither line.
    const auto pieces = TextLayout::layout(runs, Text::Alignment::UpperLeft, 85.0f, 100.0f, 1.0f, monospace);
    EXPECT_EQ(textsOf(pieces), (std::vector<std::string>{"one two", "three", "four"}));
    ASSERT_EQ(pieces.size(), 3u);
    const float line = 10.0f * TextLayout::kLineSpacing;
    EXPECT_FLOAT_EQ(pieces[1].position.y, line);
    EXPECT_FLOAT_EQ(pieces[2].position.y, 2 * line);
    EXPECT_FLOAT_EQ(pieces[2].position.x, 0.0f);
}

TEST(TextLayout, AWordWiderThanTheBoxOverflowsRatherThanVanishing) {
    const auto pieces = TextLayout::layout({{"Congratulations!", style(10)}}, Text::Alignment::UpperLeft, 50.0f, 20.0f,
                                           1.0f, monospace);
    // Sixteen characters need 160 in a box 50 wide; with no blank to break at, the word stays in
    // one piece.
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].text, "Congratulations!");
}

TEST(TextLayout, AlignsLinesWithoutTheirTrailingBlanks) {
    struct Case {
        Text::Alignment align;
        float x, y;
    };
    // "ab " in a 100×100 box at size 10: two visible characters wide, one line tall.
    const float h = 10.0f * TextLayout::kLineSpacing;
    // The visible "ab" is 20 wide, giving (100 - 20) / 2 = 40 in the centre and 100 - 20 = 80 at
    // the right. Counting the trailing blank would give 35 and 70.
    for (const Case& k : {Case{Text::Alignment::UpperLeft, 0, 0}, Case{Text::Alignment::MiddleCenter, 40, (100 - h) / 2},
                          Case{Text::Alignment::LowerRight, 80, 100 - h}, Case{Text::Alignment::UpperRight, 80, 0}}) {
        const auto pieces = TextLayout::layout({{"ab ", style(10)}}, k.align, 100.0f, 100.0f, 1.0f, monospace);
        ASSERT_EQ(pieces.size(), 1u);
        EXPECT_FLOAT_EQ(pieces[0].position.x, k.x) << int(k.align);
        EXPECT_FLOAT_EQ(pieces[0].position.y, k.y) << int(k.align);
        EXPECT_EQ(pieces[0].text, "ab");
    }
}

TEST(TextLayout, RunsKeepTheirStylesAndSmallerTextSitsOnTheLine) {
    const Color gold{1.0f, 0.84f, 0.0f, 1.0f};
    const std::vector<TextRun> runs{{"Gavel", style(20, gold)}, {" town", style(10)}};
    const auto pieces = TextLayout::layout(runs, Text::Alignment::UpperLeft, 1000.0f, 100.0f, 2.0f, monospace);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].style.color, gold);
    // Scale 2 turns size 20 into 40 pixels, so five letters end at 200. The second piece starts
    // right there because its leading blank is part of it.
    EXPECT_FLOAT_EQ(pieces[1].position.x, 5 * 40.0f) << "sizes scale with the canvas";
    // Positions give the top of a piece and y runs down, so a shorter piece on the same baseline
    // has the larger y.
    EXPECT_GT(pieces[1].position.y, pieces[0].position.y) << "the smaller piece is lowered to the baseline";
    EXPECT_TRUE(TextLayout::layout({}, Text::Alignment::MiddleCenter, 10, 10, 1, monospace).empty());
}

/*
 * Checks parseRichText, which splits markup into runs of text that each carry a complete style,
 * and Text::runs, which applies it to a label. A valid tag pair changes one property on top of the
 * surrounding style, and its end restores that style. Neighbouring runs of equal style merge.
 * Whatever does not form a valid pair stays in the output as literal text.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Differs in colour, size and both flags from what the tags in the tables ask for, so a tag that
// had no effect would fail the comparison.
const TextStyle kBase{Color{0.2f, 0.2f, 0.2f, 1.0f}, 14, false, false};

TextStyle with(Color c) {
    TextStyle s = kBase;
    s.color = c;
    return s;
}
// Takes a style so that calls can nest, as in italic(bold()). The colour and size helpers start
// from kBase and cannot be stacked on another style.
TextStyle bold(TextStyle s = kBase) {
    s.bold = true;
    return s;
}
TextStyle italic(TextStyle s = kBase) {
    s.italic = true;
    return s;
}
TextStyle sized(int32_t n) {
    TextStyle s = kBase;
    s.size = n;
    return s;
}

const Color kRed{1, 0, 0, 1};
const Color kYellow{1, 1, 0, 1};

struct Case {
    std::string markup;
    std::vector<TextRun> expected;
};

void check(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        EXPECT_EQ(parseRichText(c.markup, kBase), c.expected);
    }
}

}  // namespace

TEST(RichText, TagsBecomeStyledRuns) {
    // Colour names, tag names and hex digits work in either case, and a name may be quoted. Eight
    // hex digits include alpha, so the final 80 is 128 and gives 128 / 255. In the nested colours,
    // closing yellow returns to red and not to the base colour.
    check({
        {"", {}},
        {"plain", {{"plain", kBase}}},
        {"YOU GOT<color=yellow> 500 </color>CASH REWARD!",
         {{"YOU GOT", kBase}, {" 500 ", with(kYellow)}, {"CASH REWARD!", kBase}}},
        {"<color=#FF0000>r</color><color=#ff000080>h</color>",
         {{"r", with(kRed)}, {"h", with(Color{1, 0, 0, 128.0f / 255.0f})}}},
        {"<COLOR=Red>x</Color> <color=\"red\">y</color>", {{"x", with(kRed)}, {" ", kBase}, {"y", with(kRed)}}},
        {"<b>b</b><i>i</i><size=30>s</size>", {{"b", bold()}, {"i", italic()}, {"s", sized(30)}}},
        {"<b>a<i>b</i>c</b>", {{"a", bold()}, {"b", italic(bold())}, {"c", bold()}}},
        {"<color=red>a<color=yellow>b</color>c</color>", {{"a", with(kRed)}, {"b", with(kYellow)}, {"c", with(kRed)}}},
        {"line\n<b>two</b>", {{"line\n", kBase}, {"two", bold()}}},
        {"<b></b>a<b></b>b", {{"ab", kBase}}},  // empty runs vanish and neighbours merge
    });
}

TEST(RichText, MalformedMarkupStaysVisibleAsWritten) {
    // An invalid opening tag leaves its closing tag literal too, and everything merges into one
    // base run. In "<b><i>x</b></i>" the innermost open tag is i, so </b> matches nothing and
    // becomes text inside the italic run, while <b> is left unclosed and stays literal. The size
    // 99999999999 does not fit an int32_t and is treated as malformed.
    check({
        {"<color=blu>x</color>", {{"<color=blu>x</color>", kBase}}},
        {"<color=#12345>x</color>", {{"<color=#12345>x</color>", kBase}}},
        {"<color=#GGGGGG>x</color>", {{"<color=#GGGGGG>x</color>", kBase}}},
        {"<color=>x</color>", {{"<color=>x</color>", kBase}}},
        {"<color=\"red>x</color>", {{"<color=\"red>x</color>", kBase}}},
        {"<size=0>x</size>", {{"<size=0>x</size>", kBase}}},
        {"<size=-3>x</size>", {{"<size=-3>x</size>", kBase}}},
        {"<size=12px>x</size>", {{"<size=12px>x</size>", kBase}}},
        {"<size=99999999999>x</size>", {{"<size=99999999999>x</size>", kBase}}},
        {"<u>x</u>", {{"<u>x</u>", kBase}}},
        {"<b>never closed", {{"<b>never closed", kBase}}},
        {"closed</b> only", {{"closed</b> only", kBase}}},
        {"<b><i>x</b></i>", {{"<b>", kBase}, {"x</b>", italic()}}},  // crossing: only the inner pair holds
        {"<b>x</i></b>", {{"x</i>", bold()}}},
        {"a < b > c", {{"a < b > c", kBase}}},
        {"<<b>x</b>>", {{"<", kBase}, {"x", bold()}, {">", kBase}}},
        {"<", {{"<", kBase}}},
        {"<>", {{"<>", kBase}}},
        {"</>", {{"</>", kBase}}},
        {"<b", {{"<b", kBase}}},
    });
}

// The brackets open no tag and must come back unchanged. The 20000 nested pairs collapse into a
// single run because making bold text bold again changes nothing. A parser that recursed for each
// level could exhaust the stack here.
TEST(RichText, DeepOrBrokenInputIsHandledWithoutRecursionOrLoss) {
    const std::string brackets(100000, '<');
    EXPECT_EQ(plainText(parseRichText(brackets, kBase)), brackets);

    std::string deep;
    for (int i = 0; i < 20000; ++i) deep += "<b>";
    deep += "x";
    for (int i = 0; i < 20000; ++i) deep += "</b>";
    EXPECT_EQ(parseRichText(deep, kBase), (std::vector<TextRun>{{"x", bold()}}));
}

TEST(RichText, LabelWithRichTextOffShowsTagsInItsOwnStyle) {
    Text label;
    label.text = "<b>hi</b>";
    label.richText = false;
    label.fontSize = 20;
    // Compared with the label's own base style, which carries the font size 20, and not with
    // kBase. Switching richText alone changes the next result, so runs() has to follow the current
    // flag.
    EXPECT_EQ(label.runs(), (std::vector<TextRun>{{"<b>hi</b>", label.baseStyle()}}));
    label.richText = true;
    EXPECT_EQ(label.runs(), (std::vector<TextRun>{{"hi", bold(label.baseStyle())}}));
}

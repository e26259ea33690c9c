#pragma once

#include <string_view>
#include <vector>

namespace engine {

// Lettering made of blocks, for signs in the world (the renderer draws no text there):
// each character is 3 cells wide and 5 tall, with one empty column between characters.
// Upper-case letters, digits, blank, '-' and '.'; lower case reads as upper case, and
// any other character as a blank.
namespace blockfont {

constexpr int kGlyphWidth = 3;
constexpr int kGlyphHeight = 5;
constexpr int kAdvance = kGlyphWidth + 1;

// One horizontal run of filled cells: `column` counts from the left edge of the text,
// `row` from the top.
struct Run {
    int column = 0;
    int row = 0;
    int length = 0;

    friend bool operator==(const Run&, const Run&) = default;
};

// The runs that spell `text`, left to right, each glyph top row first.
std::vector<Run> runs(std::string_view text);
// How many cells wide `text` is (0 for none).
int width(std::string_view text);

}  // namespace blockfont
}  // namespace engine

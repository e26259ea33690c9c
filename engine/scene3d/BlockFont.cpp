/*
 * Turns text into horizontal runs of filled cells, using fixed 3 by 5 bitmaps. A lookup gives the
 * bitmap for a character, and the run builder scans it row by row, joining neighbouring filled
 * cells so that a caller needs fewer pieces than cells. Width and run columns use the same advance
 * per character, so a caller can centre the runs by the width.
 */
#include "engine/scene3d/BlockFont.h"

#include <array>
#include <cctype>

namespace engine::blockfont {

namespace {

using Glyph = std::array<const char*, kGlyphHeight>;

// Points into static tables, so the result stays valid after the call; null means the character
// has no glyph and draws nothing. The letter table must stay in A to Z order and the digit table
// in 0 to 9, since both are indexed by offset.
const Glyph* glyphOf(char c) {
    static const Glyph kLetters[26] = {
        {"###", "#.#", "###", "#.#", "#.#"},  // A
        {"##.", "#.#", "##.", "#.#", "##."},  // B
        {"###", "#..", "#..", "#..", "###"},  // C
        {"##.", "#.#", "#.#", "#.#", "##."},  // D
        {"###", "#..", "##.", "#..", "###"},  // E
        {"###", "#..", "##.", "#..", "#.."},  // F
        {"###", "#..", "#.#", "#.#", "###"},  // G
        {"#.#", "#.#", "###", "#.#", "#.#"},  // H
        {"###", ".#.", ".#.", ".#.", "###"},  // I
        {"..#", "..#", "..#", "#.#", "###"},  // J
        {"#.#", "#.#", "##.", "#.#", "#.#"},  // K
        {"#..", "#..", "#..", "#..", "###"},  // L
        {"#.#", "###", "#.#", "#.#", "#.#"},  // M
        {"##.", "#.#", "#.#", "#.#", "#.#"},  // N
        {"###", "#.#", "#.#", "#.#", "###"},  // O
        {"###", "#.#", "###", "#..", "#.."},  // P
        {"###", "#.#", "#.#", "###", "..#"},  // Q
        {"##.", "#.#", "##.", "#.#", "#.#"},  // R
        {"###", "#..", "###", "..#", "###"},  // S
        {"###", ".#.", ".#.", ".#.", ".#."},  // T
        {"#.#", "#.#", "#.#", "#.#", "###"},  // U
        {"#.#", "#.#", "#.#", "#.#", ".#."},  // V
        {"#.#", "#.#", "#.#", "###", "#.#"},  // W
        {"#.#", "#.#", ".#.", "#.#", "#.#"},  // X
        {"#.#", "#.#", ".#.", ".#.", ".#."},  // Y
        {"###", "..#", ".#.", "#..", "###"},  // Z
    };
    static const Glyph kDigits[10] = {
        {"###", "#.#", "#.#", "#.#", "###"}, {".#.", "##.", ".#.", ".#.", "###"},
        {"###", "..#", "###", "#..", "###"}, {"###", "..#", "###", "..#", "###"},
        {"#.#", "#.#", "###", "..#", "..#"}, {"###", "#..", "###", "..#", "###"},
        {"###", "#..", "###", "#.#", "###"}, {"###", "..#", "..#", "..#", "..#"},
        {"###", "#.#", "###", "#.#", "###"}, {"###", "#.#", "###", "..#", "###"},
    };
    static const Glyph kDash{"...", "...", "###", "...", "..."};
    static const Glyph kDot{"...", "...", "...", "...", ".#."};
    // The ctype functions are undefined for negative values, which a plain char may hold.
    const unsigned char u = static_cast<unsigned char>(c);
    if (std::isalpha(u)) return &kLetters[std::toupper(u) - 'A'];
    if (std::isdigit(u)) return &kDigits[u - '0'];
    if (c == '-') return &kDash;
    if (c == '.') return &kDot;
    return nullptr;
}

}  // namespace

// The last character has no gap after it, so "AB" is 2 * 4 - 1 = 7 cells wide. Blanks and unknown
// characters count in full.
int width(std::string_view text) { return text.empty() ? 0 : static_cast<int>(text.size()) * kAdvance - 1; }

std::vector<Run> runs(std::string_view text) {
    std::vector<Run> out;
    for (size_t k = 0; k < text.size(); ++k) {
        const Glyph* g = glyphOf(text[k]);
        // A skipped character still takes up its columns, because positions come from k and not
        // from the runs so far.
        if (!g) continue;
        for (int row = 0; row < kGlyphHeight; ++row) {
            const char* cells = (*g)[row];
            // The header has no increment: the body moves c past an empty cell or a whole run.
            for (int c = 0; c < kGlyphWidth;) {
                if (cells[c] != '#') {
                    ++c;
                    continue;
                }
                const int start = c;
                while (c < kGlyphWidth && cells[c] == '#') ++c;
                // For "A-" the dash gives one run at column 1 * 4 + 0 = 4, row 2, length 3, while
                // a row such as "#.#" gives two runs of length 1.
                out.push_back(Run{static_cast<int>(k) * kAdvance + start, row, c - start});
            }
        }
    }
    return out;
}

}  // namespace engine::blockfont

/*
 * Breaks styled text into lines and positions the pieces in a box. A first pass cuts each run into
 * tokens and fills lines from left to right, measuring through the caller's function. A second
 * pass trims trailing blanks and adds up the line heights, which have to be final before the third
 * pass can align the block and turn line-relative positions into box positions.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {

struct Line {
    std::vector<TextLayout::Piece> pieces;
    float width = 0.0f;
    float height = 0.0f;
};

// Splits into words keeping the blanks that follow each, and line breaks on their own.
std::vector<std::string> tokens(const std::string& s) {
    std::vector<std::string> out;
    std::string cur;
    // For example, "ab  cd\n" becomes "ab  ", "cd" and "\n"; blanks at the very start form a token
    // of their own.
    for (char c : s) {
        if (c == '\n') {
            if (!cur.empty()) out.push_back(cur);
            out.emplace_back("\n");
            cur.clear();
        } else if (c == ' ' && !cur.empty() && cur.back() != ' ') {
            cur += c;
        } else if (c != ' ' && !cur.empty() && cur.back() == ' ') {
            out.push_back(cur);
            cur = std::string(1, c);
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

std::string_view trimmedRight(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

}  // namespace

std::vector<TextLayout::Piece> TextLayout::layout(const std::vector<TextRun>& runs, Text::Alignment alignment,
                                                  float width, float height, float scale, const Measure& measure) {
    std::vector<Line> lines(1);
    for (const TextRun& run : runs) {
        const float px = float(std::max(run.style.size, 1)) * scale;
        for (const std::string& tok : tokens(run.text)) {
            Line& line = lines.back();
            // Raised before the newline test, so that a blank line gets the height of the run its
            // "\n" belongs to.
            line.height = std::max(line.height, px * kLineSpacing);
            if (tok == "\n") {
                lines.emplace_back();
                continue;
            }
            const float w = measure(tok, run.style, px);
            const float visible = measure(trimmedRight(tok), run.style, px);
            // The fit test leaves out trailing blanks, so a blank hanging over the edge does not
            // wrap its word. A line still at zero width takes the token however long it is, and
            // the 0.01 absorbs rounding.
            if (line.width > 0.0f && line.width + visible > width + 0.01f) {
                lines.emplace_back();
                lines.back().height = px * kLineSpacing;
            }
            // Adding a line may have moved the vector's storage and left `line` dangling, so the
            // last line is fetched afresh.
            Line& target = lines.back();
            // Pieces of the same style on one line merge, so a run draws in one call.
            if (!target.pieces.empty() && target.pieces.back().style == run.style &&
                target.pieces.back().position.x + target.pieces.back().width == target.width) {
                target.pieces.back().text += tok;
                target.pieces.back().width += w;
            } else {
                target.pieces.push_back(Piece{tok, run.style, {target.width, 0.0f}, w});
            }
            target.width += w;
        }
    }

    // Relies on Alignment listing its values row by row: 5 gives column 2 and row 1, which is
    // right and middle.
    const int col = static_cast<int>(alignment) % 3;  // 0 left, 1 centre, 2 right
    const int row = static_cast<int>(alignment) / 3;  // 0 upper, 1 middle, 2 lower
    float total = 0.0f;
    for (Line& l : lines) {
        // The line opened by a final "\n" has no tokens to give it a height, so it borrows the
        // last run's size.
        if (l.height == 0.0f && !runs.empty()) l.height = float(std::max(runs.back().style.size, 1)) * scale * kLineSpacing;
        // Trailing blanks do not count when a line is centred or set right.
        if (!l.pieces.empty()) {
            Piece& last = l.pieces.back();
            const std::string_view kept = trimmedRight(last.text);
            if (kept.size() != last.text.size()) {
                const float px = float(std::max(last.style.size, 1)) * scale;
                const float shrink = last.width - measure(kept, last.style, px);
                l.width -= shrink;
                last.text = std::string(kept);
                last.width -= shrink;
            }
        }
        total += l.height;
    }
    // Text taller than the box gives a negative start: 120 in a box of 100 begins at -10 when
    // centred and spills out evenly at both ends.
    float y = row == 0 ? 0.0f : row == 1 ? (height - total) * 0.5f : height - total;
    std::vector<Piece> out;
    for (Line& l : lines) {
        const float x = col == 0 ? 0.0f : col == 1 ? (width - l.width) * 0.5f : width - l.width;
        for (Piece& p : l.pieces) {
            if (p.text.empty()) continue;
            // At scale 1, a size 20 piece (23 tall) on a line set by size 40 (46 tall) moves down
            // by 23.
            const float px = float(std::max(p.style.size, 1)) * scale;
            // Smaller pieces sit on the line's baseline, not its top.
            p.position = {x + p.position.x, y + (l.height - px * kLineSpacing)};
            out.push_back(std::move(p));
        }
        y += l.height;
    }
    return out;
}

}  // namespace engine

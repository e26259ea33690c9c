// Checks a screenshot of the window: the right size, not blank, given pixels in the
// expected colours, and in given rectangles how many in-between shades there are (a
// smoothed edge between black and white has some, a hard one none) or how far the
// brightness spreads (a patterned surface filtered to its average is flat). Used by the
// window smoke test and the edge-smoothing test.
//
//   render_shot_check FILE [--size WxH] [--not-blank] [--pixel X Y #RRGGBB TOLERANCE]...
//                     [--soft X Y W H MIN MAX]... [--spread X Y W H MAX]...
//
// Exit status: 0 every check holds, 1 a check failed (each failure on its own line),
// 2 bad arguments or an unreadable picture.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include <stb_image.h>

namespace {

// Pixels lie row after row without padding, three bytes each in the order red, green, blue.
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    // In a picture 100 wide, pixel (2, 1) starts at byte (100 + 2) * 3 = 306. Nothing checks the
    // range here, so the caller must do it first.
    const unsigned char* at(int x, int y) const { return &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3]; }
};

bool parseColor(const std::string& s, int out[3]) {
    if (s.size() != 7 || s[0] != '#') return false;
    for (int i = 0; i < 3; ++i) {
        char* end = nullptr;
        const std::string part = s.substr(1 + 2 * i, 2);
        out[i] = int(std::strtol(part.c_str(), &end, 16));
        // strtol stops at the first character that is no hex digit: for "1G" end points at the G
        // and the colour is refused. By then out may be partly written, so use it only after a
        // true result.
        if (!end || *end != '\0') return false;
    }
    return true;
}

// A blank or broken frame is one colour, or close to it: few distinct colours and
// little spread in brightness.
bool looksBlank(const Picture& p, std::string& why) {
    std::set<int> colours;
    double sum = 0.0, sumSq = 0.0;
    const size_t n = size_t(p.width) * size_t(p.height);
    for (size_t i = 0; i < n; ++i) {
        const unsigned char* c = &p.rgb[i * 3];
        // Keeps the top four bits of each channel, so slight noise does not count as new colours:
        // 0x12 and 0x1F both become 1.
        colours.insert((c[0] >> 4) << 8 | (c[1] >> 4) << 4 | (c[2] >> 4));
        // Weighted brightness; the weights add up to 1, so it runs from 0 to 255.
        const double y = 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2];
        sum += y;
        sumSq += y * y;
    }
    const double mean = sum / double(n);
    // The standard deviation, from the mean of the squares less the square of the mean. On a
    // one-colour picture rounding can push that just below zero, hence the max before the root.
    const double spread = std::sqrt(std::max(0.0, sumSq / double(n) - mean * mean));
    // Either sign is enough: half black and half white has a spread of 127.5 but only two colours,
    // so it still counts as blank.
    if (colours.size() < 32 || spread < 8.0) {
        why = "the picture looks blank: " + std::to_string(colours.size()) + " colours, brightness spread " +
              std::to_string(spread);
        return true;
    }
    return false;
}

double brightness(const unsigned char* c) { return 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2]; }

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool inside(const Picture& p) const { return x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= p.width && y + h <= p.height; }
    std::string name() const {
        return std::to_string(w) + "x" + std::to_string(h) + " at " + std::to_string(x) + "," + std::to_string(y);
    }
};

Rect rectAt(char** argv, int i) { return Rect{std::atoi(argv[i]), std::atoi(argv[i + 1]), std::atoi(argv[i + 2]), std::atoi(argv[i + 3])}; }

// Pixels neither near black nor near white.
int softPixels(const Picture& p, const Rect& r) {
    int n = 0;
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            const double b = brightness(p.at(x, y));
            n += b > 25.5 && b < 229.5;
        }
    }
    return n;
}

double spread(const Picture& p, const Rect& r) {
    double sum = 0.0, sumSq = 0.0;
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            const double b = brightness(p.at(x, y));
            sum += b;
            sumSq += b * b;
        }
    }
    const double n = double(r.w) * double(r.h);
    return std::sqrt(std::max(0.0, sumSq / n - (sum / n) * (sum / n)));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: render_shot_check FILE [--size WxH] [--not-blank] [--pixel X Y #RRGGBB TOL]...\n";
        return 2;
    }
    Picture pic;
    int channels = 0;
    unsigned char* data = stbi_load(argv[1], &pic.width, &pic.height, &channels, 3);
    if (!data) {
        std::cerr << "render_shot_check: cannot read " << argv[1] << ": " << stbi_failure_reason() << "\n";
        return 2;
    }
    pic.rgb.assign(data, data + size_t(pic.width) * size_t(pic.height) * 3);
    stbi_image_free(data);

    int failures = 0;
    auto fail = [&](const std::string& what) {
        std::cout << argv[1] << ": " << what << "\n";
        ++failures;
    };
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--size" && i + 1 < argc) {
            int w = 0, h = 0;
            if (std::sscanf(argv[++i], "%dx%d", &w, &h) != 2) {
                std::cerr << "render_shot_check: --size wants WxH, got " << argv[i] << "\n";
                return 2;
            }
            if (w != pic.width || h != pic.height) {
                fail("expected " + std::to_string(w) + "x" + std::to_string(h) + ", got " + std::to_string(pic.width) +
                     "x" + std::to_string(pic.height));
                break;  // the pixel checks mean nothing at another size
            }
        } else if (arg == "--not-blank") {
            std::string why;
            if (looksBlank(pic, why)) fail(why);
        } else if (arg == "--pixel" && i + 4 < argc) {
            const int x = std::atoi(argv[i + 1]), y = std::atoi(argv[i + 2]);
            int want[3];
            const int tol = std::atoi(argv[i + 4]);
            if (!parseColor(argv[i + 3], want)) {
                std::cerr << "render_shot_check: --pixel wants a colour #RRGGBB, got " << argv[i + 3] << "\n";
                return 2;
            }
            i += 4;
            if (x < 0 || y < 0 || x >= pic.width || y >= pic.height) {
                fail("pixel " + std::to_string(x) + "," + std::to_string(y) + " is outside the picture");
                continue;
            }
            const unsigned char* c = pic.at(x, y);
            if (std::abs(c[0] - want[0]) > tol || std::abs(c[1] - want[1]) > tol || std::abs(c[2] - want[2]) > tol) {
                char got[8];
                std::snprintf(got, sizeof got, "#%02X%02X%02X", c[0], c[1], c[2]);
                fail("pixel " + std::to_string(x) + "," + std::to_string(y) + ": expected " + argv[i - 1] + " give or take " +
                     std::to_string(tol) + ", got " + got);
            }
        } else if (arg == "--soft" && i + 6 < argc) {
            const Rect r = rectAt(argv, i + 1);
            const int lo = std::atoi(argv[i + 5]), hi = std::atoi(argv[i + 6]);
            i += 6;
            if (!r.inside(pic)) {
                fail("rectangle " + r.name() + " is outside the picture");
                continue;
            }
            const int n = softPixels(pic, r);
            if (n < lo || n > hi) {
                fail("in-between shades in " + r.name() + ": expected " + std::to_string(lo) + " to " +
                     std::to_string(hi) + ", got " + std::to_string(n));
            }
        } else if (arg == "--spread" && i + 5 < argc) {
            const Rect r = rectAt(argv, i + 1);
            const double most = std::atof(argv[i + 5]);
            i += 5;
            if (!r.inside(pic)) {
                fail("rectangle " + r.name() + " is outside the picture");
                continue;
            }
            const double s = spread(pic, r);
            if (s > most) {
                fail("brightness spread in " + r.name() + ": expected at most " + std::to_string(most) + ", got " +
                     std::to_string(s));
            }
        } else {
            std::cerr << "render_shot_check: unknown or incomplete argument " << arg << "\n";
            return 2;
        }
    }
    return failures == 0 ? 0 : 1;
}

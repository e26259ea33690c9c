#pragma once

struct ImFont;

namespace engine {

// DejaVu Sans in the four styles a label can ask for. Missing styles (a machine with
// only the core font package) fall back to the regular face.
struct FontSet {
    ImFont* regular = nullptr;
    ImFont* bold = nullptr;
    ImFont* italic = nullptr;
    ImFont* boldItalic = nullptr;
    float bakedSize = 36.0f;  // pixel size the faces were rasterised at

    ImFont* pick(bool isBold, bool isItalic) const {
        if (isBold && isItalic) return boldItalic;
        if (isBold) return bold;
        if (isItalic) return italic;
        return regular;
    }
};

}  // namespace engine

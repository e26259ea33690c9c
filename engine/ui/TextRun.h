#pragma once

#include <string>

#include "engine/ui/TextStyle.h"

namespace engine {

// A stretch of a label drawn in one style, tags already removed.
struct TextRun {
    std::string text;
    TextStyle style;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

}  // namespace engine

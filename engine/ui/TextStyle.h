#pragma once

#include <cstdint>

#include "engine/core/TypeDesc.h"

namespace engine {

// How a stretch of text is drawn.
struct TextStyle {
    Color color{1.0f};
    int32_t size = 14;
    bool bold = false;
    bool italic = false;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace engine

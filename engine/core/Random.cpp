#include "engine/core/Random.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {

int32_t Random::range(int32_t min, int32_t max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Multiply-shift maps the 32-bit draw onto the span without the modulo's skew toward low values.
    const uint64_t draw = static_cast<uint64_t>(gen_()) * span >> 32;
    return static_cast<int32_t>(min + static_cast<int64_t>(draw));
}

float Random::unitFromDraw(uint32_t draw) { return static_cast<float>(static_cast<double>(draw) / 4294967295.0); }

float Random::rangeFromUnit(float min, float max, float unit) {
    if (unit <= 0.0f) return min;
    if (unit >= 1.0f) return max;
    // In float, min + (max - min) * 1 can land a step beyond max (0.3 + (0.6 - 0.3) gives
    // 0.60000002); in double and clamped it cannot.
    const float v = static_cast<float>(min + (static_cast<double>(max) - min) * unit);
    return std::clamp(v, std::min(min, max), std::max(min, max));
}

float Random::value() { return unitFromDraw(static_cast<uint32_t>(gen_())); }

float Random::range(float min, float max) { return rangeFromUnit(min, max, value()); }

Random& random() { return Runtime::current().random(); }

}  // namespace engine

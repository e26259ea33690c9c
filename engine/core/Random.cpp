#include "engine/core/Random.h"

#include "engine/core/Runtime.h"

namespace engine {

int32_t Random::range(int32_t min, int32_t max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Multiply-shift maps the 32-bit draw onto the span without the modulo's skew toward low values.
    const uint64_t draw = static_cast<uint64_t>(gen_()) * span >> 32;
    return static_cast<int32_t>(min + static_cast<int64_t>(draw));
}

float Random::value() { return static_cast<float>(static_cast<double>(gen_()) / 4294967295.0); }

float Random::range(float min, float max) { return min + (max - min) * value(); }

Random& random() { return Runtime::current().random(); }

}  // namespace engine

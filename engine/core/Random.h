#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one random generator of a run, seeded from the command line, so that the same
// seed and the same inputs give the same game.
class Random {
public:
    explicit Random(uint32_t seed = 1) : gen_(seed) {}
    void seed(uint32_t s) { gen_.seed(s); }

    // Integer in [min, max): max is excluded. When max <= min the result is min.
    int32_t range(int32_t min, int32_t max);
    // Float in [min, max]: both ends included.
    float range(float min, float max);
    // Float in [0, 1], both ends included.
    float value();

    // How one 32-bit draw becomes a float: 0 maps to 0 and the largest draw to 1.
    static float unitFromDraw(uint32_t draw);
    // min + (max - min) * unit, kept within the ends despite float rounding; unit 0 and
    // 1 give min and max exactly.
    static float rangeFromUnit(float min, float max, float unit);

private:
    std::mt19937 gen_;
};

// The running game's generator.
Random& random();

}  // namespace engine

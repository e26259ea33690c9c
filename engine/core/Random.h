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

private:
    std::mt19937 gen_;
};

// The running game's generator.
Random& random();

}  // namespace engine

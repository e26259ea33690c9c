#pragma once

#include <cstdint>
#include <vector>

// The recipes of the effect synthesiser, one function a sound, grouped by family in
// the files named in each comment. Each fills `frames` mono samples; EffectSynth sets
// the level and smooths the edges.
namespace engine::recipes {

struct Params {
    int rate = 48000;
    size_t frames = 0;
    float frequency = 440.0f;
    int32_t variant = 0;
};

using Samples = std::vector<float>;

// ImpactRecipes.cpp: things hitting things.
Samples click(const Params& p);
Samples gavel(const Params& p);
Samples crash(const Params& p);
Samples explosion(const Params& p);
Samples pickup(const Params& p);
Samples drop(const Params& p);
Samples stepHard(const Params& p);
Samples stepSoft(const Params& p);

// CrowdRecipes.cpp: an audience.
Samples applause(const Params& p);
Samples groan(const Params& p);

// AnimalRecipes.cpp: pets.
Samples bark(const Params& p);
Samples squawk(const Params& p);

// SignalRecipes.cpp: money, warnings, traffic.
Samples coins(const Params& p);
Samples beep(const Params& p);
Samples horn(const Params& p);
Samples whoosh(const Params& p);

}  // namespace engine::recipes

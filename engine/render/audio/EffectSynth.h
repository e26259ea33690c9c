#pragma once

#include <string>
#include <vector>

namespace engine {

struct AudioClip;

// Sound effects made from a recipe named by a Synth clip ("gavel", "coins", "bark"…),
// at the clip's length, shaped by its frequency and variant (another take of the same
// sound). Deterministic: the same clip gives the same samples.
class EffectSynth {
public:
    // Mono samples at `rate`; empty for a recipe that does not exist.
    static std::vector<float> make(const AudioClip& clip, int rate);
    static bool has(const std::string& recipe);
};

}  // namespace engine

/*
 * Turns a clip that names a recipe into finished mono samples. make() finds the name in a fixed
 * table, hands the matching recipe its parameters, then scales the raw result to that sound's own
 * peak and fades both ends. Recipes can therefore mix their layers at whatever level suits them,
 * since only the balance between the layers survives.
 */
#include "engine/render/audio/EffectSynth.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/media/AudioClip.h"
#include "engine/render/audio/EffectRecipes.h"

namespace engine {

namespace {

struct Recipe {
    recipes::Samples (*make)(const recipes::Params&);
    float peak;  // the level it is set to: loud things loud, small things small
};

const std::map<std::string, Recipe, std::less<>>& table() {
    static const std::map<std::string, Recipe, std::less<>> t = {
        {"click", {recipes::click, 0.45f}},       {"gavel", {recipes::gavel, 0.9f}},
        {"crash", {recipes::crash, 0.95f}},       {"explosion", {recipes::explosion, 0.95f}},
        {"pickup", {recipes::pickup, 0.6f}},      {"drop", {recipes::drop, 0.7f}},
        {"step_hard", {recipes::stepHard, 0.5f}}, {"step_soft", {recipes::stepSoft, 0.45f}},
        {"applause", {recipes::applause, 0.75f}}, {"groan", {recipes::groan, 0.7f}},
        {"bark", {recipes::bark, 0.85f}},         {"squawk", {recipes::squawk, 0.75f}},
        {"coins", {recipes::coins, 0.8f}},        {"beep", {recipes::beep, 0.5f}},
        {"horn", {recipes::horn, 0.8f}},          {"whoosh", {recipes::whoosh, 0.8f}},
    };
    return t;
}

constexpr float kEdgeSeconds = 0.002f;

}  // namespace

bool EffectSynth::has(const std::string& recipe) { return table().count(recipe) > 0; }

std::vector<float> EffectSynth::make(const AudioClip& clip, int rate) {
    const auto it = table().find(clip.effect);
    if (it == table().end() || rate <= 0) return {};
    recipes::Params p;
    p.rate = rate;
    p.frames = size_t(std::clamp(clip.length, 0.0f, 30.0f) * float(rate));
    // A zero, negative or non-finite frequency falls back to 440 Hz before a recipe multiplies it.
    p.frequency = std::isfinite(clip.frequency) && clip.frequency > 0.0f ? clip.frequency : 440.0f;
    p.variant = clip.variant;
    std::vector<float> s = it->second.make(p);
    s.resize(p.frames, 0.0f);
    float peak = 0.0f;
    for (float v : s) peak = std::max(peak, std::abs(v));
    // A silent result gets scale 0, which avoids dividing by a peak of almost nothing.
    const float scale = peak > 1e-6f ? it->second.peak / peak : 0.0f;
    // At 48000 Hz the ramp is 96 samples; a very short sound gives at most half its length to each
    // end. With an edge of 0 neither branch below is taken, so nothing is divided by it.
    const size_t edge = std::min(s.size() / 2, size_t(kEdgeSeconds * float(rate)));
    for (size_t i = 0; i < s.size(); ++i) {
        float e = 1.0f;
        if (i < edge) e = float(i) / float(edge);
        if (s.size() - 1 - i < edge) e = std::min(e, float(s.size() - 1 - i) / float(edge));
        s[i] *= scale * e;
    }
    return s;
}

}  // namespace engine

// The mixer's cost: the CPU time it takes to mix one second of stereo audio at 48 kHz
// with 32 sources sounding, as a busy moment of the town has them: engines made while
// they play, synthesised effects and a piece of music, placed and panned, on all three
// buses with the music ducked under speech. Reported per second of audio (the
// "real time" column is how long one second of sound takes to mix).
//   build/release/bench/audio_bench
#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/media/AudioClip.h"
#include "engine/render/AudioMixer.h"
#include "engine/render/audio/EffectSynth.h"
#include "engine/render/audio/LiveSounds.h"

using namespace engine;

namespace {

constexpr int kRate = 48000;
constexpr int kBlock = 1024;  // what the sound card asks for at a time

AudioClip clipOf(AudioClip::Kind kind, const char* effect, float length, float frequency, int variant = 0) {
    AudioClip c;
    c.name = effect;
    c.kind = kind;
    c.effect = effect;
    c.length = length;
    c.frequency = frequency;
    c.variant = variant;
    return c;
}

std::vector<AudioMixer::Voice> busyTown(int sources, int live) {
    std::vector<AudioMixer::Voice> voices;
    const auto claps = SoundBuffer::mono(EffectSynth::make(clipOf(AudioClip::Kind::Synth, "applause", 3.5f, 0), kRate));
    const auto crash = SoundBuffer::mono(EffectSynth::make(clipOf(AudioClip::Kind::Synth, "crash", 1.0f, 0), kRate));
    // A stereo piece, as the music renderer makes them.
    auto music = std::make_shared<SoundBuffer>(2, size_t(kRate) * 8);
    for (size_t i = 0; i < music->frames() * 2; ++i) music->writable()[i] = 0.2f * std::sin(float(i) * 0.01f);
    music->publish(music->frames());
    const auto engine = LiveSounds::maker(clipOf(AudioClip::Kind::Live, "engine", 1.0f, 30.0f), kRate);
    for (int i = 0; i < sources; ++i) {
        AudioMixer::Voice v;
        v.id = uint64_t(i + 1);
        v.volume = 0.3f;
        v.pan = float(i % 7) / 3.0f - 1.0f;
        v.loop = true;
        if (i < live) {
            v.live = engine;
            v.pitch = 1.0f + 0.1f * float(i);
            v.controls = LiveControls{v.pitch, 0.6f, 0.4f, 0.0f};
        } else if (i == live) {
            v.samples = music;
            v.bus = AudioBus::Music;
        } else {
            v.samples = i % 2 ? claps : crash;
            v.pitch = 0.9f + 0.01f * float(i);
            v.position = 0.01 * i;
        }
        voices.push_back(v);
    }
    return voices;
}

void mixSecond(benchmark::State& state) {
    AudioMixer mixer(kRate);
    mixer.setVoices(busyTown(32, int(state.range(0))));
    mixer.speak(std::vector<float>(size_t(kRate) * 1000, 0.1f), false);  // someone speaks throughout
    std::vector<float> out(size_t(kBlock) * 2);
    for (auto _ : state) {
        for (int done = 0; done < kRate; done += kBlock) mixer.mix(out.data(), std::min(kBlock, kRate - done));
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel("32 sources, " + std::to_string(state.range(0)) + " of them engines made live");
}

}  // namespace

// 0 live engines: the cost of mixing alone; 4: the player's vehicle and a few others.
BENCHMARK(mixSecond)->Arg(0)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

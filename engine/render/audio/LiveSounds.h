#pragma once

#include "engine/render/audio/LiveSound.h"

namespace engine {

struct AudioClip;

// The sounds made while they play, by the name a Live clip gives (`effect`):
//  - "engine": a combustion engine; `frequency` is its firing rate at idle (pitch 1),
//    `variant` its build (0 a smooth car engine, 1 a rough diesel on tracks, 2 a
//    small raspy single). Pitch follows the revs, load the throttle (harder and
//    brighter), rolling adds the tyres' road noise, skid their squeal.
//  - "rotor": a helicopter; `frequency` the blade passes per second at full power,
//    pitch the engine's power (0 stopped), load how hard the blades bite.
//  - "hum": a hover engine; pitch and rolling rise with its speed.
class LiveSounds {
public:
    // Null for a name that is none of these.
    static LiveSoundMaker maker(const AudioClip& clip, int rate);
};

// The generators themselves (EngineVoice.cpp, RotorVoice.cpp, HumVoice.cpp).
std::unique_ptr<LiveSound> makeEngineVoice(int rate, float idleFiring, int build, unsigned seed);
std::unique_ptr<LiveSound> makeRotorVoice(int rate, float bladeRate, unsigned seed);
std::unique_ptr<LiveSound> makeHumVoice(int rate, float baseFrequency, unsigned seed);

}  // namespace engine

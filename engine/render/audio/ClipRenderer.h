#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/AudioMixer.h"

namespace engine {

struct AudioClip;
class AudioClipLibrary;
class MusicRenderer;

// Turns the clips the game names into what the mixer plays: samples made once per clip
// and kept (tones, speech, synthesised effects, mixes), music rendered by the General
// MIDI synthesiser on a worker while it already plays, and a maker for each sound made
// while it plays. With `waitForMusic` music is rendered before make() returns, for
// offline mixing.
class ClipRenderer {
public:
    struct Made {
        AudioMixer::Samples samples;
        LiveSoundMaker live;
        explicit operator bool() const { return samples || live; }
    };

    explicit ClipRenderer(int sampleRate, bool waitForMusic = false);
    ~ClipRenderer();
    ClipRenderer(const ClipRenderer&) = delete;
    ClipRenderer& operator=(const ClipRenderer&) = delete;

    // Nothing (yet) for a clip that cannot sound: a mix whose music is still rendering
    // is made on a later call.
    Made make(const AudioClip& clip, const AudioClipLibrary& library);

private:
    Made makeMix(const AudioClip& clip, const AudioClipLibrary& library, int depth);
    Made makeAt(const AudioClip& clip, const AudioClipLibrary& library, int depth);

    int rate_;
    bool waitForMusic_;
    std::map<std::string, Made> made_;
    std::unique_ptr<MusicRenderer> music_;
};

}  // namespace engine

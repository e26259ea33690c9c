#include "engine/render/AudioDevice.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/AudioStemTap.h"

namespace engine {

struct AudioDevice::Feed {
    AudioMixer* mixer = nullptr;
    std::unique_ptr<AudioStemTap> tap;
    AudioMixer::Stems stems;
};

namespace {
bool hasSoundCard() {
    std::ifstream cards("/proc/asound/cards");
    std::string line;
    if (!cards || !std::getline(cards, line)) return false;
    return line.find("no soundcards") == std::string::npos;
}

// The sound card's thread, asking for the next block.
void pull(void* user, Uint8* stream, int bytes) {
    auto* feed = static_cast<AudioDevice::Feed*>(user);
    const int frames = bytes / int(sizeof(float) * 2);
    if (!feed->tap) {
        feed->mixer->mix(reinterpret_cast<float*>(stream), frames);
        return;
    }
    feed->mixer->mix(reinterpret_cast<float*>(stream), frames, &feed->stems);
    feed->tap->write(feed->stems);
}
}  // namespace

AudioDevice::AudioDevice() : feed_(std::make_unique<Feed>()) {
    if (const char* stems = std::getenv("GT_AUDIO_STEMS"); stems && *stems) {
        feed_->tap = std::make_unique<AudioStemTap>(stems);
    }
    // The ALSA library writes its complaints about a missing card straight to the
    // terminal; without a card, do not ask it. SDL_AUDIODRIVER still has the last word.
    if (!hasSoundCard()) SDL_SetHint(SDL_HINT_AUDIODRIVER, "pipewire,pulseaudio,dummy");
    if (!open()) {
        // A forced hint wins over SDL_AUDIODRIVER from the environment, which may name
        // the very driver that just failed.
        log::info("no sound device ({}); playing into the silent driver", SDL_GetError());
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!open()) log::warn("sound is off: even the silent driver cannot open ({})", SDL_GetError());
    }
    if (!mixer_) {
        mixer_ = std::make_unique<AudioMixer>(48000);
        feed_->mixer = mixer_.get();
    }
    silent_ = device_ == 0 || driver_ == "dummy" || driver_ == "disk";
}

bool AudioDevice::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    mixer_.reset();
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = pull;
    // The callback needs the mixer, whose rate the device decides; start with the
    // wished-for rate and make the mixer again if the device differs.
    auto mixer = std::make_unique<AudioMixer>(want.freq);
    feed_->mixer = mixer.get();
    want.userdata = feed_.get();
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    if (have.freq != want.freq) {
        SDL_CloseAudioDevice(device_);
        want.freq = have.freq;
        mixer = std::make_unique<AudioMixer>(want.freq);
        feed_->mixer = mixer.get();
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (device_ == 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
    }
    mixer_ = std::move(mixer);
    const char* name = SDL_GetCurrentAudioDriver();
    driver_ = name ? name : "unknown";
    SDL_PauseAudioDevice(device_, 0);
    log::info("sound: {} at {} Hz", driver_, have.freq);
    return true;
}

AudioDevice::~AudioDevice() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine

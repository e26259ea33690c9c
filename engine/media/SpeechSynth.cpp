#include "engine/media/SpeechSynth.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include <espeak-ng/speak_lib.h>

namespace engine {

namespace {

// A line longer than this is cut off: the narrator says sentences, and a runaway text
// must not fill memory.
constexpr size_t kMaxSamples = static_cast<size_t>(SpeechSynth::kSampleRate) * 60;

// The library calls this for each chunk; user_data is the vector given to espeak_Synth. With
// 1,322,000 of the 1,323,000 samples filled, a chunk of 2,000 adds 1,000 and stops the synthesis.
int onSamples(short* wav, int count, espeak_EVENT* events) {
    auto* out = events ? static_cast<std::vector<int16_t>*>(events->user_data) : nullptr;
    if (!out || !wav || count <= 0) return 0;
    const size_t room = kMaxSamples - std::min(kMaxSamples, out->size());
    const size_t n = std::min(room, static_cast<size_t>(count));
    out->insert(out->end(), wav, wav + n);
    return n < static_cast<size_t>(count) ? 1 : 0;  // 1 stops the synthesis
}

// The one espeak-ng state of the process (see the class comment for why it is never
// terminated). Every call into the library holds the lock.
struct Library {
    std::mutex lock;
    std::string problem;
    std::vector<std::string> variants;

    Library() {
        // Synchronous mode makes espeak_Synth return only after its last callback, and DONT_EXIT
        // turns missing voice data into an error return instead of ending the process.
        const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (rate <= 0) {
            problem = "espeak-ng could not start (is espeak-ng-data installed?)";
            return;
        }
        if (rate != SpeechSynth::kSampleRate) {
            problem = "espeak-ng runs at " + std::to_string(rate) + " Hz, not 22050";
            return;
        }
        espeak_SetSynthCallback(onSamples);
        espeak_VOICE query;
        // Zeroed so no unset field filters the list; the language "variant" asks for voice
        // variants, which an ordinary listing leaves out.
        std::memset(&query, 0, sizeof query);
        query.languages = "variant";
        if (const espeak_VOICE** list = espeak_ListVoices(&query)) {
            for (; *list; ++list) {
                const char* id = (*list)->identifier;
                if (!id) continue;
                const char* slash = std::strrchr(id, '/');
                variants.emplace_back(slash ? slash + 1 : id);
            }
        }
    }
};

// A server address that leads nowhere: the audio layer gives up at once, before it makes
// any folder, and falls back to nothing it would open.
constexpr const char* kNoServer = "unix:/nonexistent/gaveltown-no-sound-server";

Library& library() {
    static Library lib;
    return lib;
}

}  // namespace

SpeechSynth::SpeechSynth() {
    Library& lib = library();
    problem_ = lib.problem;
}

std::unique_ptr<SpeechSynth> SpeechSynth::silent(std::string reason) {
    // An empty problem_ means the synth can speak, so a silent one needs some text.
    if (reason.empty()) reason = "speech is switched off";
    return std::unique_ptr<SpeechSynth>(new SpeechSynth(Silent{}, std::move(reason)));
}

std::vector<std::string> SpeechSynth::variants() const {
    // Returning here keeps a silent synth from starting the library.
    if (!available()) return {};
    return library().variants;
}

bool SpeechSynth::hasVariant(std::string_view variant) const {
    const auto list = variants();
    return std::find(list.begin(), list.end(), variant) != list.end();
}

SpeechSynth::Result SpeechSynth::synthesize(std::string_view text, const std::string& voice, int wordsPerMinute,
                                            int pitch) const {
    Result r;
    if (!available()) return r;
    Library& lib = library();
    std::lock_guard<std::mutex> hold(lib.lock);
    if (espeak_SetVoiceByName(voice.c_str()) != EE_OK) return r;
    const auto plus = voice.find('+');
    r.voiceApplied = true;
    if (plus != std::string::npos) {
        const espeak_VOICE* current = espeak_GetCurrentVoice();
        const std::string want = voice.substr(plus);
        const std::string got = current && current->identifier ? current->identifier : "";
        // For "en+f3" the current identifier must end in "+f3"; one ending in plain "en" means the
        // base voice is speaking.
        r.voiceApplied = got.size() >= want.size() && got.compare(got.size() - want.size(), want.size(), want) == 0;
    }
    espeak_SetParameter(espeakRATE, std::clamp(wordsPerMinute, espeakRATE_MINIMUM, espeakRATE_MAXIMUM), 0);
    espeak_SetParameter(espeakPITCH, std::clamp(pitch, 0, 100), 0);
    const std::string line(text);
    r.samples.reserve(static_cast<size_t>(kSampleRate) * 2);
    // The length counts the closing zero, and the address of the samples reaches onSamples() as
    // user_data; it stays valid because the call is synchronous.
    const espeak_ERROR e = espeak_Synth(line.c_str(), line.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                                        &r.samples);
    r.ok = e == EE_OK;
    return r;
}

void SpeechSynth::keepAwayFromSoundServers() { ::setenv("PULSE_SERVER", kNoServer, 1); }

}  // namespace engine

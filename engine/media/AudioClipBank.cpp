/*
 * Copies a component's clips into the run's library on waking, in list order, so a later duplicate
 * name wins.
 */
#include "engine/media/AudioClipBank.h"

#include "engine/core/Runtime.h"
#include "engine/media/AudioClipLibrary.h"

namespace engine {

void AudioClipBank::awake() {
    auto& library = Runtime::current().service<AudioClipLibrary>();
    for (const AudioClip& clip : clips) library.add(clip);
}

void AudioClipBank::reflect(TypeBuilder<AudioClipBank>& b) { b.field("clips", &AudioClipBank::clips); }

}  // namespace engine

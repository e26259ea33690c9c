/*
 * Enters the media components and services in the engine's registry under their text names.
 * Components go in by type and name; services also bring a function that fetches the current run's
 * instance, so no service object is handed over here.
 */
#include "engine/media/MediaTypes.h"

#include "engine/core/Registry.h"
#include "engine/core/Runtime.h"
#include "engine/media/Animator.h"
#include "engine/media/AudioClipBank.h"
#include "engine/media/FootstepSounds.h"
#include "engine/media/AudioClipLibrary.h"
#include "engine/media/AudioListener.h"
#include "engine/media/AudioSource.h"
#include "engine/media/CaptionTrack.h"
#include "engine/media/DoorMotion.h"
#include "engine/media/Narrator.h"
#include "engine/media/Outline.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Spinner.h"
#include "engine/media/UiAnimation.h"

namespace engine {

void registerMediaTypes() {
    // The flag makes later calls return at once, so each name is registered a single time. It is
    // set before the registering starts, so a call made from within would return too.
    static bool done = false;
    if (done) return;
    done = true;
    Registry& r = Registry::instance();
    r.addComponent<Animator>("Animator");
    r.addComponent<DoorMotion>("DoorMotion");
    r.addComponent<AudioSource>("AudioSource");
    r.addComponent<AudioClipBank>("AudioClipBank");
    r.addComponent<FootstepSounds>("FootstepSounds");
    r.addComponent<ParticleSystem>("ParticleSystem");
    r.addComponent<Outline>("Outline");
    r.addComponent<UiAnimation>("UiAnimation");
    r.addComponent<Spinner>("Spinner");
    // The function is passed, not called, so this code itself asks for no service while
    // registering.
    r.addProcessWide<AudioListener>("AudioListener", Runtime::serviceOfCurrentRun<AudioListener>);
    r.addProcessWide<AudioClipLibrary>("AudioClipLibrary", Runtime::serviceOfCurrentRun<AudioClipLibrary>);
    r.addProcessWide<Narrator>("Narrator", Runtime::serviceOfCurrentRun<Narrator>);
    r.addProcessWide<CaptionTrack>("CaptionTrack", Runtime::serviceOfCurrentRun<CaptionTrack>);
}

}  // namespace engine

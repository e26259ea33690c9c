#pragma once

#include <vector>

#include "engine/scene3d/EnabledList.h"

namespace engine {

class AudioSource;

// The enabled audio sources of a run (a runtime service), in the order they were
// enabled, so the desktop mixer walks what can sound instead of every component.
class AudioSourceList {
public:
    void add(AudioSource* s) { sources_.add(s); }
    void remove(AudioSource* s) { sources_.remove(s); }
    std::vector<AudioSource*> live() { return sources_.live(); }

private:
    EnabledList<AudioSource> sources_;
};

}  // namespace engine

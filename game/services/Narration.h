#pragma once

#include <string>

#include "engine/core/Runtime.h"
#include "engine/media/Narrator.h"

namespace game {

// The narrator says a line in the female voice, cutting off a line still being said.
inline void speakFemale(const std::string& line) {
    auto& narrator = engine::Runtime::current().service<engine::Narrator>();
    narrator.setLine(line);
    narrator.speakFemale();
}

}  // namespace game

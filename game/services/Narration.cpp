/*
 * Hands a line to the run's narrator service. Words, speaker and caption are set before speak(),
 * which is passed only the voice.
 */
#include "game/services/Narration.h"

#include "engine/core/Runtime.h"

namespace game {

void Narration::say(std::string_view speaker, const std::string& line, engine::Narrator::Voice voice,
                    const std::string& caption) {
    auto& narrator = engine::Runtime::current().service<engine::Narrator>();
    narrator.setLine(line);
    narrator.setSpeaker(std::string(speaker));
    narrator.setCaption(caption);
    narrator.speak(voice);
}

}  // namespace game

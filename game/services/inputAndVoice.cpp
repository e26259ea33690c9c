/*
 * Schedules two narrator lines when the component starts and speaks each from its own method,
 * setting the shared narrator's rate to 1 first; reflect registers both methods under the names
 * that start passes to invoke.
 */
#include "game/services/inputAndVoice.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/media/Narrator.h"
#include "game/services/Narration.h"

namespace game {

void inputAndVoice::start() {
    // Both delays count from this moment, so the female line comes first, at 2 s, and the male
    // line ten seconds after it.
    invoke("giveInputM", 12.0f);
    invoke("giveInput", 2.0f);
}

void inputAndVoice::giveInput() {
    auto& narrator = engine::Runtime::current().service<engine::Narrator>();
    narrator.setRate(1.0f);
    Narration::sayFemale(Narration::kGuide,
                         "it just needs a little grammatical correction and smoother phrasing to sound natural. Here "
                         "are polished versions");
    engine::log::error("FemaleVoiceWorking");
}

void inputAndVoice::giveInputM() {
    auto& narrator = engine::Runtime::current().service<engine::Narrator>();
    narrator.setRate(1.0f);
    Narration::sayMale(Narration::kGuide,
                       "After entering the car follow the guided route and park the car to complete your task.");
    engine::log::error("MaleVoiceWorking");
}

void inputAndVoice::reflect(engine::TypeBuilder<inputAndVoice>& b) {
    b.op("giveInput", &inputAndVoice::giveInput).op("giveInputM", &inputAndVoice::giveInputM);
}

}  // namespace game

/*
 * Redraws the fuel display on every physics step and asks the game controller for the refuel panel
 * when the tank is empty. The amount itself lives in the FlightFuel base; this class clamps it at
 * zero, shows it and plays the sounds.
 */
#include "game/vehicles/HelicopterFuel.h"

#include <cmath>
#include <cstdio>

#include "engine/media/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/flow/OV_GameController.h"
#include "game/services/InstanceSlot.h"

namespace game {

HelicopterFuel* HelicopterFuel::instance() { return InstanceSlot<HelicopterFuel>::get(); }

// Takes the slot unconditionally, so the last one to wake is the instance.
void HelicopterFuel::awake() { InstanceSlot<HelicopterFuel>::current().instance.reset(this); }

void HelicopterFuel::ShowFuel() {
    // The slider shows a share of the capacity: 30 out of 60 gives 50. A capacity of zero or less
    // shows 0 instead of dividing by it.
    if (engine::Slider* s = FuelSlider.get()) s->setValue(capacity > 0.0f ? amount * 100.0f / capacity : 0.0f);
    if (engine::Text* t = FuelText.get()) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f%%", static_cast<double>(amount));
        t->setText(buf);
    }
    if (engine::Image* img = FuelImage.get()) img->setFillAmount(amount / 100.0f);
}

void HelicopterFuel::fixedUpdate() {
    // Clamped before drawing, so no negative amount reaches the display.
    if (amount <= 0.0f) amount = 0.0f;
    ShowFuel();
    engine::AudioSource* sound = FuelSound.get();
    if (amount == 5.0f && sound && !sound->isPlaying()) sound->playOneShot(LowFuelClip);
    OV_GameController* gc = OV_GameController::instance();
    // The panel is requested on each step with an empty tank for as long as HeliFuelOnetime stays
    // false.
    if (amount <= 0.0f && gc && !gc->HeliFuelOnetime) gc->HeliFuelRefilPanel();
}

void HelicopterFuel::onPickedUp(float /*given*/, const std::string& clip) {
    if (engine::AudioSource* sound = FuelSound.get()) {
        // Cuts off whatever is playing before the pickup clip; with an empty clip name, silence
        // follows.
        if (sound->isPlaying()) sound->stop();
        if (!clip.empty()) sound->playOneShot(clip);
    }
    // Shows the new amount at once, without waiting for the next physics step.
    ShowFuel();
}

void HelicopterFuel::reflect(engine::TypeBuilder<HelicopterFuel>& b) {
    using F = HelicopterFuel;
    // These members belong to the base class, so their pointers are cast to the derived type that
    // the builder works with.
    b.field("capacity", static_cast<float F::*>(&engine::FlightFuel::capacity))
        .field("amount", static_cast<float F::*>(&engine::FlightFuel::amount))
        .field("consumptionRate", static_cast<float F::*>(&engine::FlightFuel::consumptionRate))
        .field("FuelSound", &F::FuelSound)
        .field("LowFuelClip", &F::LowFuelClip)
        .field("FuelSlider", &F::FuelSlider)
        .field("FuelText", &F::FuelText)
        .field("FuelImage", &F::FuelImage)
        .op("ShowFuel", &F::ShowFuel);
}

}  // namespace game

#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/vehicles/FlightFuel.h"

namespace engine {
class AudioSource;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

// The helicopter's fuel as the HUD shows it: a slider, a percentage and a bar, a
// warning sound at 5, and the refuel offer once the tank is dry.
class HelicopterFuel : public engine::FlightFuel {
public:
    static HelicopterFuel* instance();

    engine::Ref<engine::AudioSource> FuelSound;
    std::string LowFuelClip;
    engine::Ref<engine::Slider> FuelSlider;
    engine::Ref<engine::Text> FuelText;
    engine::Ref<engine::Image> FuelImage;

    void ShowFuel();

    void awake() override;
    void fixedUpdate() override;

    static void reflect(engine::TypeBuilder<HelicopterFuel>& b);

protected:
    void onPickedUp(float given, const std::string& clip) override;
};

}  // namespace game

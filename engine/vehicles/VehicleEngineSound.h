#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {

class AudioSource;
class HelicopterController;
class HoverController;
class MotorbikeController;
class VehicleController;

// Makes the engine sound on its object follow the vehicle it belongs to, the nearest
// vehicle controller up the hierarchy (four wheels, a motorbike, a hover engine or a
// helicopter): each frame the AudioSource's pitch goes from `idlePitch` at idle to
// `topPitch` at full revs, its load follows the throttle, rolling the speed and skid
// the tyres sliding (the handbrake at speed). A bike has no gearbox of its own, so its
// revs climb through five even gears; a helicopter's pitch is its engine's power.
class VehicleEngineSound : public Component {
public:
    float idlePitch = 1.0f;
    float topPitch = 3.4f;

    void update() override;

    static void reflect(TypeBuilder<VehicleEngineSound>& b);

private:
    void findVehicle();

    bool searched_ = false;
    Ref<AudioSource> source_;
    Ref<VehicleController> car_;
    Ref<MotorbikeController> bike_;
    Ref<HoverController> hover_;
    Ref<HelicopterController> heli_;
};

}  // namespace engine

#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {

class HelicopterController;
class Slider;

// The pilot's controls: every frame it hands the helicopter the throttle slider's
// position (0..1 of its range) and the named input axes for pitch, roll and yaw (an
// empty name leaves that input to other code). Without a controller set it takes the
// one on its own object.
class HelicopterInput : public Component {
public:
    Ref<HelicopterController> controller;
    Ref<Slider> throttleSlider;
    std::string pitchAxis = "Vertical";
    std::string rollAxis;
    std::string yawAxis = "Horizontal";

    void start() override;
    void update() override;

    static void reflect(TypeBuilder<HelicopterInput>& b);
};

}  // namespace engine

/*
 * Passes the pilot's controls to a HelicopterController each frame. The controller keeps the last
 * values and uses them in its physics steps, so nothing is applied here directly.
 */
#include "engine/vehicles/HelicopterInput.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Slider.h"
#include "engine/vehicles/HelicopterController.h"

namespace engine {

void HelicopterInput::start() {
    // A controller already set is kept.
    if (!controller) controller = getComponent<HelicopterController>();
}

void HelicopterInput::update() {
    HelicopterController* c = controller.get();
    if (!c) return;
    // Without a slider the throttle is left alone, so other code can set it.
    if (const Slider* s = throttleSlider.get()) c->setThrottle(s->normalizedValue());
    const Input& in = Input::current();
    // The setter clamps the value to -1..1, so the axis is passed on as it is.
    if (!pitchAxis.empty()) c->setPitch(in.getAxis(pitchAxis));
    if (!rollAxis.empty()) c->setRoll(in.getAxis(rollAxis));
    if (!yawAxis.empty()) c->setYaw(in.getAxis(yawAxis));
}

void HelicopterInput::reflect(TypeBuilder<HelicopterInput>& b) {
    b.field("controller", &HelicopterInput::controller)
        .field("throttleSlider", &HelicopterInput::throttleSlider)
        .field("pitchAxis", &HelicopterInput::pitchAxis)
        .field("rollAxis", &HelicopterInput::rollAxis)
        .field("yawAxis", &HelicopterInput::yawAxis);
}

}  // namespace engine

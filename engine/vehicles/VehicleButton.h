#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/TypeDesc.h"

namespace engine {

class Image;

// A held HUD control of the driven vehicle: a pedal, a steering arrow, the handbrake or
// the boost. While pressed its `input` rises by `sensitivity` per second up to 1, and
// falls back by `gravity` per second when let go, as a thumb on glass eases a pedal.
// The player's vehicle reads the strongest input of each role. A button whose
// Selectable (Button) on the same object is not usable gives no input.
//
// A boost button with a `gauge` image shows the active vehicle's boost gauge as that
// image's fill.
class VehicleButton : public Component {
public:
    enum class Role : int32_t { Throttle, Brake, SteerLeft, SteerRight, Handbrake, Boost };

    Role role = Role::Throttle;
    float input = 0.0f;
    float sensitivity = 5.0f;
    float gravity = 5.0f;
    bool isPressing = false;
    Ref<Image> gauge;

    void pointerDown() { isPressing = true; }
    void pointerUp() { isPressing = false; }
    // Whether the button may give input now (its Selectable, if any, is usable).
    bool usable() const;

    void onEnable() override;
    void onDisable() override;
    void update() override;

    static void reflect(TypeBuilder<VehicleButton>& b);
};

template <>
struct EnumNames<VehicleButton::Role> {
    static std::vector<std::string> names() {
        return {"Throttle", "Brake", "SteerLeft", "SteerRight", "Handbrake", "Boost"};
    }
};

}  // namespace engine

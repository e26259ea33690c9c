#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/vehicles/VehicleButton.h"

namespace engine {
class Image;
}

namespace game {

// The driving HUD's held buttons with the game's nitro on top. The NOS button is
// clicked, not held: a click spends a stored charge and holds the boost until the gauge
// runs low; with no charge left the click grants three for an interstitial instead.
// While a boost runs the NOS button is out of use, and it keeps feeding its input
// regardless, since the boost itself is what made it unusable.
class VehicleHudButton : public engine::VehicleButton {
public:
    static VehicleHudButton* instance();

    engine::ObjRef RaceBtn;
    engine::ObjRef NosButtn;
    bool NosBtn = false;
    engine::Ref<engine::Image> NosFill;

    static constexpr float kLowGauge = 0.2f;
    static constexpr int kFreeCharges = 3;

    void OnPointerDown();
    void OnPointerUp();
    void ClickNosOneTime();
    void GiveReward();
    void NosInterc();
    void ClickBrake();
    void ReleaseBrake();

    void awake() override;
    void update() override;

    static void reflect(engine::TypeBuilder<VehicleHudButton>& b);

private:
    VehicleHudButton* nosButton() const;
    void setUsable(bool usable);

    // A pedal let go while a boost ran: it stays down until that boost ends.
    bool heldByBoost_ = false;
};

}  // namespace game

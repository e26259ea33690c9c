#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {

class VehicleController;

// The fuel of a vehicle: an amount between 0 and `capacity` (100 by default, so the
// amount reads as percent). While the VehicleController on the same object runs its
// engine, every physics step burns fuel in proportion to the engine's revs, reaching
// `consumptionAtMaxRpm` per second at the top of the rev range; at 0 the engine stops
// and will not start again until fuel is added.
class VehicleFuelTank : public Component {
public:
    float capacity = 100.0f;
    float consumptionAtMaxRpm = 0.15f;  // per second

    float amount() const { return amount_; }
    // Kept within 0..capacity.
    void setAmount(float amount);
    void refill() { setAmount(capacity); }
    // amount / capacity, 0..1.
    float fillFraction() const;

    void awake() override;
    void fixedUpdate() override;

    static void reflect(TypeBuilder<VehicleFuelTank>& b);

private:
    float amount_ = 100.0f;
    Ref<VehicleController> vehicle_;
};

}  // namespace engine

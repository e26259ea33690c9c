#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

// The motorbike's rider and health. A crash counts above 24 km/h, then the bike is
// spared for 1.5 s; at 1 or less the health panel opens and the game pauses until the
// repair offer is taken.
class bikeHandler : public engine::Component {
public:
    static bikeHandler* instance();

    engine::ObjRef ActiveBike;
    std::vector<engine::ObjRef> Drivers;
    std::vector<engine::ObjRef> Pelvis;
    engine::ObjRef EnterZone;
    engine::ObjRef BikeSound;
    engine::ObjRef Components;
    engine::ObjRef BikeFollowTarget;
    engine::ObjRef GetOutPosition;
    int32_t bikeHealth = 100;

    static constexpr int kHitCost = 10;
    static constexpr int kSafeSpeed = 24;  // whole km/h; faster crashes count

    bool damageAllowed() const { return canRecieveDamage; }

    void ActiveDriver(int index);
    void DeActiveAllDrivers();
    void BikeHealth();
    void DamageBool();
    // One crash at a speed in whole km/h, as a contact with a solid counts it.
    void takeHit(int speedKmh);

    void awake() override;
    void onCollisionEnter(const engine::Collision& collision) override;

    static void reflect(engine::TypeBuilder<bikeHandler>& b);

private:
    bool canRecieveDamage = true;
};

}  // namespace game

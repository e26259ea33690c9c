#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/world/minimap/MinimapItem.h"

namespace game {

// The trigger zone at a mission layout's bidding point. When the player arrives, by
// truck or on foot, it parks the truck, puts the character in place, opens the garage
// door, shows the garage with a spoken invitation and then switches the auction on.
// The sequence runs once per layout: the auction hides the zone when it starts, and
// an arrival while a sequence of the layout is under way is ignored.
class EnterForBidding : public engine::Component {
public:
    engine::ObjRef Camera;
    engine::ObjRef BiddingCamera;
    engine::ObjRef BiddingManager;
    engine::ObjRef BiddingObject;
    engine::Ref<engine::MinimapItem> ThisBiddingObject;
    int32_t doorNumberForOpen = 0;
    engine::ObjRef TPSTransform;
    engine::ObjRef TruckTransform;
    engine::ObjRef OtherParticle;

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;

    void AddMiniItem();

    bool arriving() const { return arriving_; }

    static void reflect(engine::TypeBuilder<EnterForBidding>& b);

private:
    engine::Routine arrival(bool byTruck);
    bool layoutArriving() const;
    bool arriving_ = false;
};

}  // namespace game

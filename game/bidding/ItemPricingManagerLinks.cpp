// The pricing manager's reach into the auction, the truck and the mission, each a
// missing-is-fine lookup through the other Parts' published instances.
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/bidding/BiddingManager.h"
#include "game/bidding/BiddingsManager.h"
#include "game/bidding/ItemPricingManager.h"
#include "game/flow/OV_Mission.h"
#include "game/vehicles/TruckStatsVehicle.h"

namespace game {

float ItemPricingManager::finalBid() {
    if (const BiddingsManager* auction = BiddingsManager::instance()) return auction->currentBidForUser;
    // A layout with the plainer auction prices its items from that auction's winning bid.
    const BiddingManager* second = BiddingManager::instance();
    return second ? second->currentBidForUser : 0.0f;
}

void ItemPricingManager::truckReadyToDrive(engine::GameObject* truck) {
    if (auto* box = truck->getComponent<engine::BoxCollider>()) box->setEnabled(true);
    if (auto* body = truck->getComponent<engine::Rigidbody>()) body->setIsKinematic(false);
    if (const auto* stats = truck->getComponent<TruckStatsVehicle>(); stats && stats->TPSEnterZone) {
        stats->TPSEnterZone->setActive(true);
    }
}

void ItemPricingManager::showPawnShopParking() {
    if (const OV_Mission* mission = OV_Mission::instance(); mission && mission->TruckParkForPawanShop) {
        mission->TruckParkForPawanShop->setActive(true);
    }
}

}  // namespace game

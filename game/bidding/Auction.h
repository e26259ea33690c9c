#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/media/Animator.h"
#include "game/bidding/AuctionCore.h"
#include "game/bidding/Bidder.h"

namespace game {

class OV_GameController;

// What the two auction components have alike: the scene fields both are set up with
// and scripts read by the same names, the shared core working on them, and the
// operations that do the same in both. Each auction adds its own staging and timing.
class Auction : public engine::Component {
public:
    std::vector<Bidder> bidders;  // turn order; 0 opens
    float bidTimerDuration;
    float currentBid = 0.0f;
    float currentBidForUser = 0.0f;  // what pressing Bid offers
    Bidder highestBidder;            // a copy of the leader's entry, for display and scripts
    int32_t currentBidderIndex = 0;
    std::vector<engine::ObjRef> BidderPeople;
    engine::ObjRef ItemsForPickUp;
    engine::ObjRef BiddingCamera;
    engine::ObjRef EnterForBidding;
    engine::ObjRef EnterForBiddingTps;
    int32_t totalNumberofItem = 0;  // kept for scenes that set it; nothing reads it
    std::vector<engine::Ref<engine::Animator>> IdleAndClaps;

    // Takes down the refused-offer messages.
    void OffMesg();
    // The result panel for the leader of this moment, or the loss panel; shown once.
    void ShowResultMessageTrue();
    void ShowResultMessageFalse();

    // Index of the leader in `bidders`, -1 before the opening bid.
    int leaderIndex() const { return core_.leader(); }
    bool hasEnded() const { return core_.ended(); }

protected:
    explicit Auction(float bidTimerSeconds) : bidTimerDuration(bidTimerSeconds) {}

    virtual void ShowResultMessage(bool playerWon) = 0;
    // The current bidder bids its limit for it when that is above the highest bid, and
    // the player's proposal moves above it (one draw); false, and logged, otherwise.
    bool bidForCurrentBidder();
    engine::Routine ResetBool(engine::Ref<engine::Animator> animator, std::string boolName, float delay);
    OV_GameController* hud() const;

    // The shared fields and operations in the order each auction lists them.
    template <class A>
    static void reflectFigures(engine::TypeBuilder<A>& b) {
        b.field("bidders", own<A>(&Auction::bidders))
            .field("bidTimerDuration", own<A>(&Auction::bidTimerDuration))
            .field("currentBid", own<A>(&Auction::currentBid))
            .field("currentBidForUser", own<A>(&Auction::currentBidForUser))
            .field("highestBidder", own<A>(&Auction::highestBidder))
            .field("currentBidderIndex", own<A>(&Auction::currentBidderIndex))
            .field("BidderPeople", own<A>(&Auction::BidderPeople))
            .field("ItemsForPickUp", own<A>(&Auction::ItemsForPickUp));
    }
    template <class A>
    static void reflectEntry(engine::TypeBuilder<A>& b) {
        b.field("EnterForBidding", own<A>(&Auction::EnterForBidding))
            .field("EnterForBiddingTps", own<A>(&Auction::EnterForBiddingTps))
            .field("totalNumberofItem", own<A>(&Auction::totalNumberofItem))
            .field("IdleAndClaps", own<A>(&Auction::IdleAndClaps));
    }
    template <class A>
    static void reflectOperations(engine::TypeBuilder<A>& b) {
        b.readOnly("hasEnded", &Auction::hasEnded)
            .op("BiddingByUser", &A::BiddingByUser)
            .op("PlayerBid", &A::PlayerBid)
            .op("OffMesg", own<A>(&Auction::OffMesg))
            .op("ShowResultMessageTrue", own<A>(&Auction::ShowResultMessageTrue))
            .op("ShowResultMessageFalse", own<A>(&Auction::ShowResultMessageFalse));
    }

    // A member of this class as a member of the auction `A`, as the type builder takes it.
    template <class A, class M>
    static M A::*own(M Auction::*member) {
        return member;
    }

    AuctionCore core_{bidders, currentBid, currentBidForUser, highestBidder, currentBidderIndex};
};

}  // namespace game

/*
 * Runs a spoken, filmed auction in which the player may bid repeatedly. start() leads after a
 * second to StartAuction and the opening bid, then turns pass through core_ with the callbacks
 * from turnHooks: AdvanceTurn hands the turn on, while an accepted player's offer goes through
 * NextTurn. The routine handles track the player's timer and the computer's decision so that a new
 * turn can cancel an old one. Bids update the HUD, the bid counter and the narrator, whose rate
 * and pitch are shared settings that stay until the next change. Once the core has ended or
 * closed_ is set, the bidding and AdvanceTurn entry points do nothing.
 */
#include "game/bidding/BiddingsManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Shown.h"
#include "engine/media/Narrator.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "game/bidding/AuctionHud.h"
#include "game/bidding/AuctionStage.h"
#include "game/bidding/BidFormat.h"
#include "game/bidding/CameraFollowLerp.h"
#include "game/bidding/NumberToWords.h"
#include "game/flow/OV_GameController.h"
#include "game/flow/OV_SaveData.h"
#include "game/flow/StoreKeys.h"
#include "game/services/InstanceSlot.h"
#include "game/services/Narration.h"

// Set-up, turns and the player's bids. The timed parts (intro, windows, countdowns) are
// in BiddingsManagerRoutines.cpp, the end and the result in BiddingsManagerEnd.cpp.

namespace game {

using engine::GameObject;

BiddingsManager* BiddingsManager::instance() { return InstanceSlot<BiddingsManager>::get(); }

void BiddingsManager::awake() { InstanceSlot<BiddingsManager>::current().instance.reset(this); }

void BiddingsManager::onDestroy() {
    auto& slot = InstanceSlot<BiddingsManager>::current();
    // A newer manager may already hold the slot; only this object's own entry is removed.
    if (slot.instance.get() == this) slot.instance.reset();
}

void BiddingsManager::start() {
    // The slot was already taken in awake and is taken again here, so of several managers the last
    // one to start holds it.
    InstanceSlot<BiddingsManager>::current().instance.reset(this);
    AuctionStage::arrive(BidderPeople, EnterForBidding, EnterForBiddingTps, hud());
    if (OV_GameController* gc = hud()) engine::setShown(gc->AimToObjects, false);
    Counter = 1;
    // Entry 3 is the player's place and gets the saved name. A layout with three or fewer bidders
    // has no such entry and keeps its names as set in the scene.
    if (bidders.size() > 3) bidders[3].Name = playerName();
    startRoutine(StartAuctionAfterDelay(1.0f));
}

void BiddingsManager::StartAuction() {
    AuctionStage::resetBidAnimations(bidders);
    if (!core_.open()) {
        // A layout without bidders cannot run an auction; end it as lost so the mission
        // frees the player instead of leaving them at the bidding point for good.
        engine::log::warn("BiddingsManager on '{}' has no bidders; the auction ends at once.",
                          gameObject()->path());
        EndAuction();
        return;
    }
    if (OV_GameController* gc = hud()) {
        AuctionHud::hideForStart(*gc);
        engine::setShown(gc->UserBid, false);
    }
    startRoutine(ShowFirstBid());
}

AuctionCore::TurnHooks BiddingsManager::turnHooks() {
    // Position decides which callback is which, so the order must match the fields of TurnHooks.
    return AuctionCore::TurnHooks{
        [] { AuctionStage::vibrate(); },
        [this](const Bidder& bidder) {
            if (bidder.IsPlayer && bidTimerRoutine) {
                // An old timer must not run beside the one started for the player's new turn,
                // where its earlier expiry would cut that turn short.
                stopRoutine(bidTimerRoutine);
                bidTimerRoutine = {};
            }
            // A computer's open decision is cancelled whoever gets the turn, so that its delayed
            // bid cannot land after the turn has moved on. Emptying the handle also makes
            // npcRoutineRunning report false.
            if (currentNPCRoutine) {
                stopRoutine(currentNPCRoutine);
                currentNPCRoutine = {};
            }
        },
        [this] { bidTimerRoutine = startRoutine(BidTimer()); },
        [this](int index, float bid) { currentNPCRoutine = startRoutine(DelayedNPCBid(index, bid)); },
        [this] { startRoutine(FinalPointerBeforeEnd()); }};
}

void BiddingsManager::AdvanceTurn() {
    // Both conditions are needed: closed_ covers the time after the final countdown has run out
    // but before the core is marked as ended.
    if (core_.ended() || closed_) return;
    core_.handOn(turnHooks());
}

// This has no check of its own for a finished auction, so the caller must have made it, as
// BiddingByUser does on entry.
void BiddingsManager::NextTurn() { core_.giveAgain(turnHooks()); }

void BiddingsManager::BiddingByUser() {
    if (core_.ended() || closed_) return;
    OV_GameController* gc = hud();
    // The cash is only read to judge the offer. Accepting a bid here takes no money, as the player
    // can still be outbid.
    const AuctionCore::Offer offer = core_.offer(OV_SaveData::Instance().Coins());
    if (offer != AuctionCore::Offer::Accepted) {
        const bool refused = AuctionStage::refuse(gc, offer, "BiddingsManager");
        // Only a shortage of cash is also spoken, and it is spoken even when no HUD message went
        // up; other refusals stay silent.
        if (offer == AuctionCore::Offer::AboveCash) {
            speakAtRate(Narration::kGuide, "you have not enough cash for bidding", false, 1.0f);
        }
        // OffMesg takes the message down, so it is scheduled only if refuse put one up.
        if (refused) invoke("OffMesg", 1.5f);
        return;
    }
    // The leader is used as an index without a check: an accepted offer must have left a valid
    // leader in the core.
    playBidAnimation(bidders[static_cast<size_t>(core_.leader())], 3.0f);
    if (gc) engine::setShown(gc->npcBidTextBG, false);
    AuctionStage::showPlayersBid(gc, currentBid, currentBidForUser);
    showBidCounter();
    if (gc && gc->npc1BidText) {
        // The player's bid borrows the first computer bidder's label. The amount comes from
        // number() because the text has its own "$ " with a space: a bid of 250 by "Player" reads
        // "Player Bid", then "$ 250" on the next line.
        gc->npc1BidText->setText(playerName() + " Bid\n$ " + BidFormat::number(currentBid));
        AuctionHud::nameBidder(*gc, "");
        engine::setShown(gc->npc1BidText, true);
        engine::setShown(gc->npcBidTextBG, true);
    }
    speakBid(playerName(), false, 1.5f, 0.5f, {});
    // The player's line sets a fast rate and a low pitch. Both are put back because speakAtRate
    // sets only the rate, and later lines would otherwise keep the low pitch.
    normalVoice();
    if (gc) startRoutine(HideTextAfterDelay(gc->npc1BidText, 3.0f));
    NextTurn();
}

void BiddingsManager::PlayerBid() {
    if (core_.ended() || closed_) return;
    // Stopping the timer first keeps its expiry from advancing the turn again after this bid.
    if (bidTimerRoutine) {
        stopRoutine(bidTimerRoutine);
        bidTimerRoutine = {};
    }
    // The counter moves only if a bid was really made, but the turn is handed on either way.
    if (bidForCurrentBidder()) showBidCounter();
    if (OV_GameController* gc = hud()) {
        engine::setShown(gc->timerContainer, false);
        engine::setShown(gc->UserBid, false);
    }
    AdvanceTurn();
}

void BiddingsManager::playBidAnimation(Bidder& bidder, float resetAfter) {
    if (!bidder.animator) return;
    bidder.animator->setBool("bid", true);
    startRoutine(ResetBool(bidder.animator, "bid", resetAfter));
}

void BiddingsManager::showBidCounter() {
    if (OV_GameController* gc = hud(); gc && gc->currentBidderIndex) {
        // The number is shown before it is raised: the first bid with Counter at 1 reads "01" and
        // leaves 2 for the next. Without a label the count still goes up.
        gc->currentBidderIndex->setText(BidFormat::twoDigits(Counter));
        engine::setShown(gc->currentBidderIndex, true);
    }
    ++Counter;
}

void BiddingsManager::ShowNPCBid(int index, const std::string& message, const std::string& caption) {
    if (OV_GameController* gc = hud()) {
        // Indexes 0 and 1 have their own labels, and every other index falls to the third.
        engine::Ref<engine::Text> label = index == 0 ? gc->npc1BidText : index == 1 ? gc->npc2BidText : gc->npc3BidText;
        if (label) {
            // The label shows the figure, while the message is only spoken. Amount and name come
            // from currentBid and highestBidder, so both must be up to date before this call.
            label->setText(BidFormat::money(currentBid));
            AuctionHud::nameBidder(*gc, highestBidder.Name);
            engine::setShown(label, true);
            engine::setShown(gc->npcBidTextBG, true);
            startRoutine(HideTextAfterDelay(label, 3.0f));
        }
    }
    // Apart from the voice, the branches differ in rate: male bidders speak slightly faster, at
    // 1.1. The pitch stays as it was last set.
    if (highestBidder.IsFemale) {
        speakAtRate(highestBidder.Name, message, true, 1.0f, caption);
    } else {
        speakAtRate(highestBidder.Name, message, false, 1.1f, caption);
    }
}

// The label is held by value, so it remains usable after the wait even though the caller has
// returned.
engine::Routine BiddingsManager::HideTextAfterDelay(engine::Ref<engine::Text> label, float delay) {
    co_await engine::WaitSeconds{delay};
    engine::setShown(label, false);
    if (OV_GameController* gc = hud()) engine::setShown(gc->npcBidTextBG, false);
}

void BiddingsManager::cameraTo(GameObject* spot) {
    if (!spot || !BiddingCamera) return;
    // Only the target is changed here; the movement is left to the camera's CameraFollowLerp, and
    // a camera without one stays as it is.
    if (auto* lerp = BiddingCamera->getComponent<CameraFollowLerp>()) lerp->target.reset(spot);
}

void BiddingsManager::cameraToOverview() {
    if (UpperCameraTarget.empty()) return;
    // The pick is used directly as an index, so the upper bound has to be exclusive: with three
    // targets it must be 0, 1 or 2. The check above rules out an empty range.
    const int pick = engine::random().range(0, static_cast<int>(UpperCameraTarget.size()));
    cameraTo(UpperCameraTarget[static_cast<size_t>(pick)].get());
}

void BiddingsManager::faceBidder(const Bidder& bidder) {
    if (!HeadOfBidding || !bidder.animator) return;
    auto& head = HeadOfBidding->gameObject()->transform();
    glm::vec3 to = bidder.animator->gameObject()->transform().position();
    // Turn about the vertical only: the auctioneer must not lean towards a seated figure.
    to.y = head.position().y;
    // Looking at one's own position gives no direction, so a figure at practically the same spot
    // leaves the head's rotation unchanged.
    if (glm::length(to - head.position()) > 1e-4f) head.lookAt(to);
}

void BiddingsManager::speak(std::string_view speaker, const std::string& line, bool female,
                            const std::string& caption) {
    Narration::say(speaker, line, female ? engine::Narrator::Voice::Female : engine::Narrator::Voice::Male, caption);
}

// The helpers build on each other: this one sets the pitch, speakAtRate sets the rate and speak
// passes the line to Narration. Calling a lower one keeps whatever the narrator was last given for
// the settings it skips.
void BiddingsManager::speakAt(std::string_view speaker, const std::string& line, bool female, float rate,
                              float pitch, const std::string& caption) {
    engine::Runtime::current().service<engine::Narrator>().setPitch(pitch);
    speakAtRate(speaker, line, female, rate, caption);
}

void BiddingsManager::speakAtRate(std::string_view speaker, const std::string& line, bool female, float rate,
                                  const std::string& caption) {
    engine::Runtime::current().service<engine::Narrator>().setRate(rate);
    speak(speaker, line, female, caption);
}

void BiddingsManager::speakBid(std::string_view speaker, bool female, float rate, float pitch,
                               const std::string& after) {
    // With a bid of 200 and "one" as the call, the voice gets "two hundred$ one" and the caption
    // reads "two hundred dollars, one", assuming the words come out as "two hundred".
    const BidFormat::Spoken line = BidFormat::spoken(currentBidInWords(), after);
    speakAt(speaker, line.said, female, rate, pitch, line.caption);
}

void BiddingsManager::normalVoice() {
    auto& narrator = engine::Runtime::current().service<engine::Narrator>();
    narrator.setRate(1.0f);
    narrator.setPitch(1.0f);
}

// Fractions are dropped before the amount is put into words, so a bid of 250.5 is spoken as 250
// while the label shows $250.5.
std::string BiddingsManager::currentBidInWords() const { return NumberToWords(WholePartOfBid(currentBid)); }

std::string BiddingsManager::playerName() const {
    return engine::Prefs::getString(keys::userName, "Player");
}

// The two routine handles and the closed flag are published as read-only states, so tools can
// observe the auction's progress but not change it through them.
void BiddingsManager::reflect(engine::TypeBuilder<BiddingsManager>& b) {
    using B = BiddingsManager;
    reflectFigures(b);
    b.field("AnimatedCamera", &B::AnimatedCamera)
        .field("BiddingCamera", own<B>(&B::BiddingCamera))
        .field("BiddingCameraTarget", &B::BiddingCameraTarget);
    reflectEntry(b);
    b.field("HeadOfBidding", &B::HeadOfBidding)
        .field("UpperCameraTarget", &B::UpperCameraTarget)
        .field("Counter", &B::Counter)
        .field("CurrentVehicle", &B::CurrentVehicle)
        .field("TankParkingTransform", &B::TankParkingTransform)
        .readOnly("bidTimerRoutine", &B::bidTimerRunning)
        .readOnly("currentNPCRoutine", &B::npcRoutineRunning)
        .readOnly("biddingClosed", &B::biddingClosed);
    reflectOperations(b);
}

}  // namespace game

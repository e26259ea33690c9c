#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/TypeDesc.h"
#include "engine/media/Animator.h"
#include "game/bidding/Emoji.h"

namespace game {

// One participant of an auction, set in the scene. A computer bidder bids exactly its
// MaxBidLimit when it bids; the player's limit only decides whether the player gets
// turns of their own. CameraTransform is the spot the bidding camera glides to.
struct Bidder {
    std::string Name;
    bool IsPlayer = false;
    float MaxBidLimit = 0.0f;
    engine::Ref<engine::Animator> animator;
    bool IsFemale = false;
    engine::ObjRef CameraTransform;
    engine::Ref<Emoji> Emojies;

    static void reflect(engine::RecordBuilder<Bidder>& r) {
        r.field("Name", &Bidder::Name)
            .field("IsPlayer", &Bidder::IsPlayer)
            .field("MaxBidLimit", &Bidder::MaxBidLimit)
            .field("animator", &Bidder::animator)
            .field("IsFemale", &Bidder::IsFemale)
            .field("CameraTransform", &Bidder::CameraTransform)
            .field("Emojies", &Bidder::Emojies);
    }
};

}  // namespace game

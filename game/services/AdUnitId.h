/*
 * Keeps the five ad unit ids of one network together, so that AdsManager can copy them as one
 * value, and registers each of them by name.
 */
#pragma once

#include <string>

#include "engine/core/TypeDesc.h"

namespace game {

// The second network's ad units, one per format.
struct AdUnitId {
    std::string bannerAdUnitId;
    std::string mrecAdUnitId;
    std::string InterstitialadUnitId;
    std::string RewardadUnitId;
    std::string AppOpenAdUnitId;

    // The registered names are plain text, so renaming a member does not change them.
    static void reflect(engine::RecordBuilder<AdUnitId>& r) {
        r.field("bannerAdUnitId", &AdUnitId::bannerAdUnitId)
            .field("mrecAdUnitId", &AdUnitId::mrecAdUnitId)
            .field("InterstitialadUnitId", &AdUnitId::InterstitialadUnitId)
            .field("RewardadUnitId", &AdUnitId::RewardadUnitId)
            .field("AppOpenAdUnitId", &AdUnitId::AppOpenAdUnitId);
    }
};

}  // namespace game

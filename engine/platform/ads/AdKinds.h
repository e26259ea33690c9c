#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/TypeDesc.h"

namespace engine {

// The two simulated ad networks. Their names are the words scenario scripts and the
// ads configuration file use.
enum class AdNetwork : int32_t { AdMob, Max };
inline constexpr int kAdNetworkCount = 2;

enum class AdFormat : int32_t { Banner, MRec, Interstitial, Rewarded, RewardedInterstitial, AppOpen };
inline constexpr int kAdFormatCount = 6;

// Where a banner or medium rectangle sits on the screen. Both networks place their views
// at one of these nine spots.
enum class AdPosition : int32_t {
    TopLeft, TopCenter, TopRight, CenterLeft, Center, CenterRight, BottomLeft, BottomCenter, BottomRight
};

// "admob", "max"; "banner", "mrec", "interstitial", "rewarded", "rewarded_interstitial",
// "app_open".
std::string_view adNetworkWord(AdNetwork n);
std::optional<AdNetwork> adNetworkFromWord(std::string_view word);
std::string_view adFormatWord(AdFormat f);
std::optional<AdFormat> adFormatFromWord(std::string_view word);
// What a stand-in panel calls the network ("AdMob", "MAX").
std::string_view adNetworkTitle(AdNetwork n);

bool isFullScreen(AdFormat f);
// Size in density-independent points of a 320×50 banner, a 300×250 medium rectangle;
// a full-width banner is as wide as the screen (width 0 here) and 50 high.
glm::vec2 adSizeDp(AdFormat f, bool fullWidth);
// The spot of a position as fractions of the screen from its bottom-left corner.
glm::vec2 adPositionAnchor(AdPosition p);

template <>
struct EnumNames<AdPosition> {
    static std::vector<std::string> names() {
        return {"TopLeft", "TopCenter", "TopRight", "CenterLeft", "Center", "CenterRight",
                "BottomLeft", "BottomCenter", "BottomRight"};
    }
};

}  // namespace engine

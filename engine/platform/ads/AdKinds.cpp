/*
 * Translates ad networks, formats and positions into words, titles, sizes and screen anchors.
 * Networks and formats go through tables indexed by the enum's number, and the reverse lookups
 * scan the same word tables, so both directions agree.
 */
#include "engine/platform/ads/AdKinds.h"

#include <array>

namespace engine {

namespace {
// Entries stand in enum order; reordering AdNetwork or AdFormat without these tables would
// silently swap names.
constexpr std::array<std::string_view, kAdNetworkCount> kNetworkWords{"admob", "max"};
constexpr std::array<std::string_view, kAdNetworkCount> kNetworkTitles{"AdMob", "MAX"};
constexpr std::array<std::string_view, kAdFormatCount> kFormatWords{
    "banner", "mrec", "interstitial", "rewarded", "rewarded_interstitial", "app_open"};
}  // namespace

std::string_view adNetworkWord(AdNetwork n) { return kNetworkWords[static_cast<size_t>(n)]; }

std::optional<AdNetwork> adNetworkFromWord(std::string_view word) {
    for (size_t i = 0; i < kNetworkWords.size(); ++i) {
        if (kNetworkWords[i] == word) return static_cast<AdNetwork>(i);
    }
    return std::nullopt;
}

std::string_view adFormatWord(AdFormat f) { return kFormatWords[static_cast<size_t>(f)]; }

std::optional<AdFormat> adFormatFromWord(std::string_view word) {
    for (size_t i = 0; i < kFormatWords.size(); ++i) {
        if (kFormatWords[i] == word) return static_cast<AdFormat>(i);
    }
    return std::nullopt;
}

std::string_view adNetworkTitle(AdNetwork n) { return kNetworkTitles[static_cast<size_t>(n)]; }

bool isFullScreen(AdFormat f) { return f != AdFormat::Banner && f != AdFormat::MRec; }

glm::vec2 adSizeDp(AdFormat f, bool fullWidth) {
    if (f == AdFormat::MRec) return {300.0f, 250.0f};
    if (f == AdFormat::Banner) return {fullWidth ? 0.0f : 320.0f, 50.0f};
    return {0.0f, 0.0f};
}

// Relies on the enum listing the spots row by row from the top, three to a row: CenterRight is 5,
// so 5 % 3 = 2 gives x 1.0 and 5 / 3 = 1 gives y 0.5.
glm::vec2 adPositionAnchor(AdPosition p) {
    const int i = static_cast<int>(p);
    const float column = static_cast<float>(i % 3) * 0.5f;
    const float row = 1.0f - static_cast<float>(i / 3) * 0.5f;
    return {column, row};
}

}  // namespace engine

/*
 * Reads a configuration text as a boolean by looking it up in two fixed word lists, and throws
 * when neither holds it.
 */
#include "engine/platform/firebase/RemoteConfigValue.h"

#include <array>
#include <cctype>
#include <string_view>

namespace engine {

namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // std::tolower is undefined for negative values, which a signed char gives for bytes above
        // 127, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}

template <size_t N>
bool oneOf(std::string_view text, const std::array<std::string_view, N>& words) {
    for (std::string_view w : words) {
        if (equalsIgnoringCase(text, w)) return true;
    }
    return false;
}

constexpr std::array<std::string_view, 6> kTrue{"1", "true", "t", "yes", "y", "on"};
constexpr std::array<std::string_view, 7> kFalse{"0", "false", "f", "no", "n", "off", ""};

}  // namespace

bool RemoteConfigValue::booleanValue() const {
    // The whole text must match, without trimming: "TRUE" reads as true, but "true " with a
    // trailing space throws.
    if (oneOf(text_, kTrue)) return true;
    if (oneOf(text_, kFalse)) return false;
    throw RemoteConfigValueError("the remote value \"" + text_ + "\" is not a boolean");
}

}  // namespace engine

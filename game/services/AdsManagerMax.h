#pragma once

#include <string>

#include "engine/platform/ads/MaxSdk.h"

// What the ad manager's files share about the MAX network.
namespace game {

inline engine::MaxSdk& maxSdk() { return engine::MaxSdk::current(); }

// The placement name the manager gives its MAX views and its second show request of a
// MAX full-screen ad.
inline const std::string kMaxPlacement = "\xEF\xBF\xBDplacement\xEF\xBF\xBD";

}  // namespace game

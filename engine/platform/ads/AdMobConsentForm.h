#pragma once

#include <functional>
#include <optional>

#include "engine/platform/ads/AdError.h"

namespace engine {

class AdMobConsent;

// A loaded consent form of the first network. Showing it puts the consent dialog on
// screen; once the player answers, the consent status becomes obtained and
// `onDismissed` runs (without an error) on the main thread.
class AdMobConsentForm {
public:
    explicit AdMobConsentForm(AdMobConsent& consent) : consent_(consent) {}
    void show(std::function<void(std::optional<AdError>)> onDismissed);

private:
    AdMobConsent& consent_;
};

}  // namespace engine

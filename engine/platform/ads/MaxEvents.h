#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/platform/ads/MaxTypes.h"

namespace engine {

// The events of one full-screen format of the second network. Every event names the
// ad unit; all are raised on the main thread.
struct MaxFullScreenEvents {
    Event<const std::string&, const MaxAdInfo&> onAdLoadedEvent;
    Event<const std::string&, const MaxErrorInfo&> onAdLoadFailedEvent;
    Event<const std::string&, const MaxAdInfo&> onAdDisplayedEvent;
    Event<const std::string&, const MaxErrorInfo&, const MaxAdInfo&> onAdDisplayFailedEvent;
    Event<const std::string&, const MaxAdInfo&> onAdHiddenEvent;
    Event<const std::string&, const MaxAdInfo&> onAdClickedEvent;
    Event<const std::string&, const MaxAdInfo&> onAdRevenuePaidEvent;
    Event<const std::string&, const MaxReward&, const MaxAdInfo&> onAdReceivedRewardEvent;  // rewarded only
};

// The events of the second network's banner or medium-rectangle views.
struct MaxAdViewEvents {
    Event<const std::string&, const MaxAdInfo&> onAdLoadedEvent;
    Event<const std::string&, const MaxErrorInfo&> onAdLoadFailedEvent;
    Event<const std::string&, const MaxAdInfo&> onAdClickedEvent;
    Event<const std::string&, const MaxAdInfo&> onAdRevenuePaidEvent;
    Event<const std::string&, const MaxAdInfo&> onAdExpandedEvent;
    Event<const std::string&, const MaxAdInfo&> onAdCollapsedEvent;
};

}  // namespace engine

#pragma once

#include <string_view>

#include "engine/platform/AnalyticsLog.h"

namespace game {

// The analytics call every Part uses: an event with a literal name and, for the
// ad-impression event only, parameters. It returns at once and reports nothing.
class Analytics {
public:
    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, engine::AnalyticsLog::Params params);
};

}  // namespace game

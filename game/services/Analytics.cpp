/*
 * Forwards events to the analytics service of the current runtime; when no runtime is current, the
 * event is dropped silently.
 */
#include "game/services/Analytics.h"

#include "engine/core/Runtime.h"

namespace game {

void Analytics::LogEvent(std::string_view name) { LogEvent(name, {}); }

void Analytics::LogEvent(std::string_view name, engine::AnalyticsLog::Params params) {
    engine::Runtime* rt = engine::Runtime::currentOrNull();
    if (rt) rt->service<engine::AnalyticsLog>().logEvent(name, std::move(params));
}

}  // namespace game

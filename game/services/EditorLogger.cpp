/*
 * Passes diagnostic messages to the debug log behind one switch, which is kept as a runtime
 * service. The three logging calls read that switch first and differ only in the prefix they add;
 * the colour argument is ignored.
 */
#include "game/services/EditorLogger.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace game {

namespace {
// The switch belongs to one run, like every other static of the game.
struct LoggerState {
    bool isLoggingEnabled = true;
};
bool enabled() {
    engine::Runtime* rt = engine::Runtime::currentOrNull();
    return rt ? rt->service<LoggerState>().isLoggingEnabled : true;
}
}  // namespace

bool EditorLogger::IsLoggingEnabled() { return enabled(); }

void EditorLogger::ToggleLogging(bool enable) {
    // With no current runtime the request is dropped, and enabled() goes on answering true.
    if (engine::Runtime* rt = engine::Runtime::currentOrNull()) rt->service<LoggerState>().isLoggingEnabled = enable;
}

void EditorLogger::Log(const std::string& message, const std::string& /*colour*/) {
    if (enabled()) engine::log::debug("{}", message);
}

void EditorLogger::LogWarning(const std::string& message, const std::string& /*colour*/) {
    if (enabled()) engine::log::debug("warning: {}", message);
}

void EditorLogger::LogError(const std::string& message, const std::string& /*colour*/) {
    if (enabled()) engine::log::debug("error: {}", message);
}

}  // namespace game

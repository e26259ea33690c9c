#pragma once

#include <string>

namespace game {

// The ad manager's diagnostic logger. It writes to the device log at debug level, which
// the device log leaves out, so a player's build stays silent; a developer who raises the
// log level sees the lines. It can also be switched off altogether.
class EditorLogger {
public:
    static bool IsLoggingEnabled();
    static void ToggleLogging(bool enable);
    static void Log(const std::string& message, const std::string& colour = "");
    static void LogWarning(const std::string& message, const std::string& colour = "");
    static void LogError(const std::string& message, const std::string& colour = "");
};

}  // namespace game

#pragma once

#include <string>

#include "engine/core/Clock.h"

namespace engine {

// One scheduled local notification: what it shows, when it fires on the wall clock,
// and how often it repeats (0: once).
struct LocalNotification {
    int id = 0;  // 0 when scheduling: a new id is given
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::string data;  // handed back to the app when the player opens it
    Clock::TimePoint fireTime{};
    double repeatSeconds = 0.0;
};

}  // namespace engine

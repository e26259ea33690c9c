/*
 * Turns level milestones into analytics event names and publishes one component through
 * InstanceSlot for other code to reach. Level events go to Analytics alone, while Log_FB_Event
 * sends its text to Analytics and also writes it to the log as a design event.
 */
#include "game/services/FireBase_Event.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/services/Analytics.h"
#include "game/services/InstanceSlot.h"

namespace game {

namespace {
// The prefix brings its own trailing underscore: "LevelFail_", mode "Easy" and level 3 give
// "LevelFail_Easy_Level_3".
std::string levelEvent(const char* prefix, const std::string& mode, int level) {
    return std::string(prefix) + mode + "_Level_" + std::to_string(level);
}
}  // namespace

FireBase_Event* FireBase_Event::instance() { return InstanceSlot<FireBase_Event>::get(); }

void FireBase_Event::awake() {
    auto& slot = InstanceSlot<FireBase_Event>::current();
    // An earlier live component keeps the slot; this return also skips dontDestroyOnLoad for the
    // newcomer.
    if (slot.instance) return;
    slot.instance.reset(this);
    engine::dontDestroyOnLoad(gameObject());
}

void FireBase_Event::Log_FB_Event(const std::string& log) {
    Analytics::LogEvent(log);
    LogDesignEvent(log);
}

void FireBase_Event::LogDesignEvent(const std::string& eventId) { engine::log::info("Design event logged: {}", eventId); }

void FireBase_Event::LogDesignEvent(const std::string& eventId, float /*Value*/) { LogDesignEvent(eventId); }

void FireBase_Event::MissionOrLevelStartedEventLog(const std::string& GameMode, int LevelNumber) {
    Analytics::LogEvent(levelEvent("LevelStarted_", GameMode, LevelNumber));
}

void FireBase_Event::MissionOrLevelFailEventLog(const std::string& GameMode, int LevelNumber) {
    Analytics::LogEvent(levelEvent("LevelFail_", GameMode, LevelNumber));
}

void FireBase_Event::MissionOrLevelCompletedEventLog(const std::string& GameMode, int LevelNumber) {
    Analytics::LogEvent(levelEvent("LevelComplete_", GameMode, LevelNumber));
}

void FireBase_Event::MissionOrLevelPauseEventLog(const std::string& GameMode, int LevelNumber) {
    Analytics::LogEvent(levelEvent("LevelPaused_", GameMode, LevelNumber));
}

void FireBase_Event::reflect(engine::TypeBuilder<FireBase_Event>& b) {
    // LogDesignEvent is overloaded, so the registration takes the address of logDesignEventOnly,
    // which has a single signature.
    b.op("Log_FB_Event", &FireBase_Event::Log_FB_Event).op("LogDesignEvent", &FireBase_Event::logDesignEventOnly);
}

}  // namespace game

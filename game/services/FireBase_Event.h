#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

// Builds the level events' names and logs them. The first one created is published and
// survives scene loads; a later copy is neither published nor destroyed.
class FireBase_Event : public engine::Component {
public:
    static FireBase_Event* instance();

    void awake() override;

    void Log_FB_Event(const std::string& log);
    void LogDesignEvent(const std::string& eventId);
    void LogDesignEvent(const std::string& eventId, float Value);
    void MissionOrLevelStartedEventLog(const std::string& GameMode, int LevelNumber);
    void MissionOrLevelFailEventLog(const std::string& GameMode, int LevelNumber);
    void MissionOrLevelCompletedEventLog(const std::string& GameMode, int LevelNumber);
    void MissionOrLevelPauseEventLog(const std::string& GameMode, int LevelNumber);

    static void reflect(engine::TypeBuilder<FireBase_Event>& b);

private:
    void logDesignEventOnly(const std::string& eventId) { LogDesignEvent(eventId); }
};

}  // namespace game

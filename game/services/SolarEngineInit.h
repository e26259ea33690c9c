#pragma once

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

// Starts the attribution service with the game's application key (set in the scene,
// never written to the log).
class SolarEngineInit : public engine::Component {
public:
    std::string AppKey;

    void start() override;
    void onInitCallback(int code);
    void attributionCallback(int errorCode, const std::map<std::string, std::string>& attribution);

    static void reflect(engine::TypeBuilder<SolarEngineInit>& b);
};

}  // namespace game

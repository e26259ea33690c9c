#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/TypeDesc.h"

namespace game {

// The game's scenes. A scene is always loaded by the text name of its value, so the
// names below are also the scene files' names and must never change.
enum class Scenes : int32_t { OV_Splash = 0, OV_MainMenu = 1, OV_PlayerSelection = 2, OV_LevelSelection = 3, OV_Gameplay = 4 };

// The text name of a scene value; empty for a value outside the enumeration.
std::string sceneName(Scenes scene);

}  // namespace game

namespace engine {
template <>
struct EnumNames<game::Scenes> {
    static std::vector<std::string> names() {
        return {"OV_Splash", "OV_MainMenu", "OV_PlayerSelection", "OV_LevelSelection", "OV_Gameplay"};
    }
};
}  // namespace engine

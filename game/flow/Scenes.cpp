#include "game/flow/Scenes.h"

namespace game {

// The value serves as index into the names, so their order must match the enumeration.
std::string sceneName(Scenes scene) {
    const auto names = engine::EnumNames<Scenes>::names();
    const auto i = static_cast<int32_t>(scene);
    if (i < 0 || i >= static_cast<int32_t>(names.size())) return {};
    return names[static_cast<size_t>(i)];
}

}  // namespace game

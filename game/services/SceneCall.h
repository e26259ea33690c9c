#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

// Reaches a component of another screen by its registered name: the first live instance
// of that type, enabled or not. Panels that are placed on several screens use it for
// the hooks of a screen that may not be there (the main menu's medium rectangle, its
// objective panel), so the panel works, and is testable, on a scene of its own.
class SceneCall {
public:
    // Calls a registered operation without argument; false when the type, the instance
    // or the operation is missing.
    static bool op(std::string_view type, std::string_view operation);
    // The object a registered object field of that instance refers to, or null.
    static engine::GameObject* objectField(std::string_view type, std::string_view field);
};

}  // namespace game

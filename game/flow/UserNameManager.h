#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"

namespace game {

// The player's profile: the name and age shown on the menu and edited in the profile
// dialogue. Edits are flushed to the store at once, so a profile survives a crash.
// Until a name is given the labels show the game's name for a nameless player, and the
// age labels stay empty: the prompt to write one belongs to the empty input fields.
class UserNameManager : public engine::Component {
public:
    static constexpr std::string_view kDefaultName = "PLAYER";

    engine::Ref<engine::Text> UserName;
    engine::Ref<engine::Text> enername;
    engine::Ref<engine::Text> UserNameGET;
    engine::Ref<engine::Text> AGEGET;
    engine::Ref<engine::Text> PAGEGET;
    engine::Ref<engine::Text> UserAgeGET;

    // Given the input field (or the label holding what the player typed).
    void UpdateUserName(engine::GameObject* newNameInput);
    void UpdateUserAge(engine::GameObject* newAgeInput);

    // The age a text stands for: a whole number above 0, blanks around it allowed.
    static std::optional<int32_t> parseAge(std::string_view text);

    void start() override;

    static void reflect(engine::TypeBuilder<UserNameManager>& b);

private:
    void showName(const std::string& name);
    void showAge(const std::string& age);
};

}  // namespace game

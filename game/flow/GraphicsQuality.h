#pragma once

#include <optional>
#include <string_view>

namespace game {

// The player's graphics choice (low, medium or high) and the device quality level each
// stands for, stored as its text. The settings dialogue and every scene start apply it
// through here, so the two never disagree about what a stored choice means.
class GraphicsQuality {
public:
    // Numbered as the settings dialogue's buttons are.
    enum class Option { Low = 0, Medium = 1, High = 2 };

    static constexpr int levelOf(Option o) {
        switch (o) {
            case Option::Low: return 1;
            case Option::Medium: return 3;
            case Option::High: return 4;
        }
        return 4;
    }
    static std::string_view textOf(Option o);
    // The option a stored text names; none for any other text.
    static std::optional<Option> fromText(std::string_view text);

    // The stored choice; none while nothing is stored or the text names no option.
    static std::optional<Option> stored();
    static void store(Option o);
    // Sets the device's quality level.
    static void apply(Option o);

    // What every scene starts with: the stored choice, or high while nothing is stored
    // (storing it is left to the settings dialogue). A stored text that names no option
    // leaves the device as it is.
    static void applyStored();
};

}  // namespace game

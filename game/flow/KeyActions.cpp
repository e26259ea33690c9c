/*
 * Lists the movable key actions and carries the player's changes between the preferences and the
 * live bindings. load declares the default keys and then replays the stored moves, rebind tries
 * one move and saves it once accepted, and resetAll clears both sides. An action is known to the
 * bindings by its default key and to the preferences by its id, so changing an id orphans what
 * players have stored.
 */
#include "game/flow/KeyActions.h"

#include <optional>

#include "engine/input/KeyHint.h"
#include "engine/store/Prefs.h"
#include "game/flow/StoreKeys.h"

namespace game {

using engine::KeyCode;

const std::vector<KeyAction>& KeyActions::all() {
    // Built on the first call and then shared. Positions matter, since rebind takes an index into
    // this list, and default keys must stay distinct because they identify the actions.
    static const std::vector<KeyAction> table = {
        {"forward", "Forward / gas", KeyCode::W},
        {"back", "Back / brake", KeyCode::S},
        {"left", "Left", KeyCode::A},
        {"right", "Right / double reward", KeyCode::D},
        {"run", "Run", KeyCode::LeftShift},
        {"handbrake", "Jump / handbrake / skip", KeyCode::Space},
        {"use", "Drive / get out / sell", KeyCode::E},
        {"pickUp", "Pick up", KeyCode::F},
        {"drop", "Drop", KeyCode::G},
        {"confirm", "Confirm / collect", KeyCode::Return},
        {"bid", "Bid / throw ball", KeyCode::B},
        {"raise", "Raise bid", KeyCode::Plus},
        {"lower", "Lower bid", KeyCode::Minus},
        {"reset", "Reset / restart", KeyCode::R},
        {"mainMenu", "Main menu", KeyCode::M},
        {"phone", "Phone", KeyCode::P},
        {"auction", "Auction", KeyCode::U},
        {"sellOnline", "Sell online", KeyCode::O},
        {"pet", "Take pet", KeyCode::T},
        {"jump", "Vehicle jump", KeyCode::J},
        {"ramp", "Ramp", KeyCode::K},
        {"nitro", "Nitro", KeyCode::N},
        {"subtitles", "Subtitles", KeyCode::C},
    };
    return table;
}

namespace {

std::optional<KeyCode> storedKeyOf(const KeyAction& a) {
    const std::string key = keys::keyBinding.at(a.id);
    if (!engine::Prefs::hasKey(key)) return std::nullopt;
    return engine::keyFromName(engine::Prefs::getString(key, ""));
}

std::vector<KeyCode> actionKeys() {
    std::vector<KeyCode> out;
    for (const KeyAction& a : KeyActions::all()) out.push_back(a.key);
    return out;
}

std::string_view labelOfAction(KeyCode action) {
    for (const KeyAction& a : KeyActions::all()) {
        if (a.key == action) return a.label;
    }
    return engine::keyName(action);
}

}  // namespace

void KeyActions::load(engine::KeyBindings& bindings) {
    // The actions are declared before any bind, which refers to them by these keys.
    bindings.declare(actionKeys());
    std::vector<std::optional<KeyCode>> stored;
    for (const KeyAction& a : all()) stored.push_back(storedKeyOf(a));
    // A move can only hold once the key it goes to is free, which another move may do:
    // go round until nothing more moves (each round moves one more at least, or ends).
    for (bool moved = true; moved;) {
        // Say forward is stored on S and back on X. In round one forward is refused because back
        // still holds S, then back moves to X; round two moves forward to S, and round three moves
        // nothing and ends the loop.
        moved = false;
        for (size_t i = 0; i < all().size(); ++i) {
            const auto& want = stored[i];
            // Skipping actions already in place keeps them from counting as moved again, which
            // would keep the loop running.
            if (!want || bindings.bound(all()[i].key) == *want) continue;
            if (bindings.bind(all()[i].key, *want).refusal == engine::KeyBindings::Refusal::None) moved = true;
        }
    }
}

std::string KeyActions::rebind(engine::KeyBindings& bindings, size_t index, KeyCode key) {
    if (index >= all().size()) return "No such action";
    const KeyAction& a = all()[index];
    // The first argument is the default key that names the action, not the key it is on at
    // present.
    const auto result = bindings.bind(a.key, key);
    const std::string name(engine::KeyHint::label(key));
    switch (result.refusal) {
        case engine::KeyBindings::Refusal::Reserved:
            return name + " cannot be used";
        case engine::KeyBindings::Refusal::Taken:
            // takenBy is a default key as well, so the message names the action: trying E for Run
            // while "use" is still there reports "Drive / get out / sell".
            return name + " is already " + std::string(labelOfAction(result.takenBy));
        case engine::KeyBindings::Refusal::None:
            break;
    }
    const std::string stored = keys::keyBinding.at(a.id);
    // An action on its own key needs no entry, so moving back removes the stored one.
    if (key == a.key) {
        engine::Prefs::deleteKey(stored);
    } else {
        // Saved as keyName rather than the label shown to the player, because storedKeyOf reads it
        // back with keyFromName.
        engine::Prefs::setString(stored, engine::keyName(key));
    }
    return "";
}

void KeyActions::resetAll(engine::KeyBindings& bindings) {
    bindings.reset();
    // Without this the next load would move the actions away again.
    for (const KeyAction& a : all()) engine::Prefs::deleteKey(keys::keyBinding.at(a.id));
}

}  // namespace game

/*
 * Loads the stored name and age into the profile labels and takes edits to them. An edit runs from
 * the input object through typedText to a check, then to the store and the labels; a rejected one
 * leaves both as they were. Analytics hears of each attempt, accepted or not.
 */
#include "game/flow/UserNameManager.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "engine/ui/InputField.h"
#include "engine/ui/OptionalParts.h"
#include "engine/ui/UiQuery.h"
#include "game/flow/StoreKeys.h"
#include "game/services/Analytics.h"

namespace game {

namespace {
// What the player typed: an input field's text, else the label's.
std::string typedText(engine::GameObject* input) {
    if (!input) return {};
    // The input field is tried first, and a label counts only when there is none. A null object or
    // one with neither reads as empty text, which both update methods reject.
    if (auto* field = engine::inputFieldOf(*input)) return field->text;
    if (auto* label = engine::labelOf(*input)) return label->text;
    return {};
}

// The result is a view into the caller's text, so it must not outlive that text.
std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}
}  // namespace

std::optional<int32_t> UserNameManager::parseAge(std::string_view text) {
    const std::string_view t = trimmed(text);
    int32_t value = 0;
    const auto [end, err] = std::from_chars(t.data(), t.data() + t.size(), value);
    // The number must fill the whole trimmed text: " 25 " gives 25, while "25a" stops early and
    // "+5" does not parse. "0" and "-3" fail the last test, and "99999999999" is reported as out
    // of range for 32 bits instead of wrapping.
    if (t.empty() || err != std::errc{} || end != t.data() + t.size() || value <= 0) return std::nullopt;
    return value;
}

void UserNameManager::showName(const std::string& name) {
    engine::setLabel(UserName, name);
    engine::setLabel(enername, name);
    engine::setLabel(UserNameGET, name);
}

void UserNameManager::showAge(const std::string& age) {
    engine::setLabel(AGEGET, age);
    engine::setLabel(PAGEGET, age);
    engine::setLabel(UserAgeGET, age);
}

void UserNameManager::start() {
    // The default name is only displayed, not written back, so the key stays absent until the
    // player gives a name.
    showName(engine::Prefs::getString(keys::userName, kDefaultName));
    const int32_t age = keys::read(keys::userAge);
    // An absent age reads as 0 and becomes an empty label, not "0".
    showAge(age > 0 ? std::to_string(age) : std::string());
}

void UserNameManager::UpdateUserName(engine::GameObject* newNameInput) {
    const std::string name = typedText(newNameInput);
    if (name.empty()) {
        engine::log::info("profile: an empty name is not stored");
    } else {
        engine::Prefs::setString(keys::userName, name);
        // Saving comes before the labels change, so a new name appears only after the flush was
        // requested.
        engine::Prefs::save();
        showName(name);
    }
    Analytics::LogEvent("MM_Update_User_Name");
}

void UserNameManager::UpdateUserAge(engine::GameObject* newAgeInput) {
    const std::string text = typedText(newAgeInput);
    if (const auto age = parseAge(text)) {
        // The parsed number is stored and shown, not the typed text: " 007 " becomes 7 in both
        // places.
        keys::write(keys::userAge, *age);
        engine::Prefs::save();
        showAge(std::to_string(*age));
    } else {
        engine::log::info("profile: age '{}' is not a whole number above 0; not stored", text);
    }
    Analytics::LogEvent("MM_Update_User_Age");
}

void UserNameManager::reflect(engine::TypeBuilder<UserNameManager>& b) {
    b.field("UserName", &UserNameManager::UserName)
        .field("enername", &UserNameManager::enername)
        .field("UserNameGET", &UserNameManager::UserNameGET)
        .field("AGEGET", &UserNameManager::AGEGET)
        .field("PAGEGET", &UserNameManager::PAGEGET)
        .field("UserAgeGET", &UserNameManager::UserAgeGET)
        .op("UpdateUserName", &UserNameManager::UpdateUserName)
        .op("UpdateUserAge", &UserNameManager::UpdateUserAge);
}

}  // namespace game

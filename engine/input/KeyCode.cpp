/*
 * Translates between key codes and their names. One table, filled on first use, holds the main
 * name of each code: keyName indexes it, and keyFromName searches it before trying a list of short
 * forms.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace engine {

namespace {

constexpr size_t kKeyCount = static_cast<size_t>(KeyCode::Count);

// The table is a static that lasts until the program ends, which lets keyName return views into
// its strings.
const std::array<std::string, kKeyCount>& names() {
    static const std::array<std::string, kKeyCount> table = [] {
        std::array<std::string, kKeyCount> t{};
        // These loops rely on the letters, digits and function keys each being consecutive in the
        // enum: A + 4 is E. A code inserted inside a run would shift the names after it.
        for (int i = 0; i < 26; ++i) t[size_t(int(KeyCode::A) + i)] = std::string(1, char('A' + i));
        for (int i = 0; i < 10; ++i) t[size_t(int(KeyCode::Alpha0) + i)] = std::string(1, char('0' + i));
        for (int i = 0; i < 12; ++i) t[size_t(int(KeyCode::F1) + i)] = "F" + std::to_string(i + 1);
        // Codes outside the three runs are named here; one added to the enum without a row keeps
        // an empty name.
        const std::pair<KeyCode, const char*> rest[] = {
            {KeyCode::None, "None"},           {KeyCode::Space, "Space"},
            {KeyCode::Return, "Return"},       {KeyCode::Escape, "Escape"},
            {KeyCode::Backspace, "Backspace"}, {KeyCode::Tab, "Tab"},
            {KeyCode::Delete, "Delete"},       {KeyCode::LeftShift, "LeftShift"},
            {KeyCode::Minus, "Minus"},         {KeyCode::Plus, "Plus"},
            {KeyCode::RightShift, "RightShift"}, {KeyCode::LeftControl, "LeftControl"},
            {KeyCode::RightControl, "RightControl"}, {KeyCode::LeftAlt, "LeftAlt"},
            {KeyCode::RightAlt, "RightAlt"},   {KeyCode::UpArrow, "UpArrow"},
            {KeyCode::DownArrow, "DownArrow"}, {KeyCode::LeftArrow, "LeftArrow"},
            {KeyCode::RightArrow, "RightArrow"}, {KeyCode::Mouse0, "Mouse0"},
            {KeyCode::Mouse1, "Mouse1"},       {KeyCode::Mouse2, "Mouse2"},
        };
        for (const auto& [k, n] : rest) t[size_t(k)] = n;
        return t;
    }();
    return table;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values other than EOF, and a plain char may be
        // negative for bytes beyond ASCII, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string_view keyName(KeyCode key) {
    const auto i = static_cast<size_t>(key);
    if (i >= kKeyCount) return "None";
    return names()[i];
}

std::optional<KeyCode> keyFromName(std::string_view name) {
    // Digits are "0" to "9" in the main table, so the "Alpha" spellings have to be listed here.
    // "Left" and "Right" mean the arrows, not the mouse buttons.
    static const std::pair<const char*, KeyCode> aliases[] = {
        {"Enter", KeyCode::Return},      {"Esc", KeyCode::Escape},       {"Back", KeyCode::Escape},
        {"Alt", KeyCode::LeftAlt},       {"Ctrl", KeyCode::LeftControl}, {"Control", KeyCode::LeftControl},
        {"Shift", KeyCode::LeftShift},   {"Up", KeyCode::UpArrow},       {"Down", KeyCode::DownArrow},
        {"Left", KeyCode::LeftArrow},    {"Right", KeyCode::RightArrow}, {"Del", KeyCode::Delete},
        {"Alpha0", KeyCode::Alpha0},     {"Alpha1", KeyCode::Alpha1},    {"Alpha2", KeyCode::Alpha2},
        {"Alpha3", KeyCode::Alpha3},     {"Alpha4", KeyCode::Alpha4},    {"Alpha5", KeyCode::Alpha5},
        {"Alpha6", KeyCode::Alpha6},     {"Alpha7", KeyCode::Alpha7},    {"Alpha8", KeyCode::Alpha8},
        {"Alpha9", KeyCode::Alpha9},     {"-", KeyCode::Minus},          {"+", KeyCode::Plus},
        {"=", KeyCode::Plus},
    };
    // Without this, an empty name would match any code whose table entry was left empty.
    if (name.empty()) return std::nullopt;
    const auto& t = names();
    // None is not a key a player can press.
    for (size_t i = 1; i < kKeyCount; ++i) {
        if (sameIgnoringCase(t[i], name)) return static_cast<KeyCode>(i);
    }
    for (const auto& [alias, key] : aliases) {
        if (sameIgnoringCase(alias, name)) return key;
    }
    return std::nullopt;
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Value.h"
#include "engine/platform/ads/AdKinds.h"
#include "app/headless/scenario/ScenarioToken.h"

// How scripts write numbers, booleans and texts, and how messages show them back.
namespace frontend::literals {

// Decimal with an optional sign and fraction: "3", "-0.5", "+2", ".25". No exponents,
// no "nan" or "inf", so a typo cannot pass for a number.
std::optional<double> number(std::string_view word);
// A number without fraction that fits a 32-bit int.
std::optional<int32_t> int32(std::string_view word);
// A whole number >= 0 (frame counts).
std::optional<uint64_t> count(std::string_view word);
std::optional<bool> boolean(const ScenarioToken& t);
// An ad network or format word ("admob", "banner"). The syntax already restricts them, so
// a word that is neither is a syntax table out of step and a ScriptError.
engine::AdNetwork adNetwork(const ScenarioToken& t);
engine::AdFormat adFormat(const ScenarioToken& t);

// "#RRGGBB" or "#RRGGBBAA" in hexadecimal, either case. Without the alpha pair the
// colour says nothing about opacity (`alpha` false, rgba.a 1).
struct Colour {
    glm::vec4 rgba{1.0f};
    bool alpha = false;
};
std::optional<Colour> colour(std::string_view word);
// "#RRGGBBAA", each channel rounded to the nearest of 256 steps.
std::string formatColour(const glm::vec4& rgba);

// The value a script literal stands for: a quoted text, true/false, or a number (an int
// when it has no fraction and fits, else a float). Monostate for anything else.
engine::Value value(const ScenarioToken& t);

// A text in double quotes with the script's escapes, as a script would write it.
std::string quoted(std::string_view text);
// The token as it was written (re-quoted when it was quoted).
std::string written(const ScenarioToken& t);
// The shortest text that reads back as the same float.
std::string formatFloat(float f);
// A value as a message shows it: numbers plainly, texts quoted, objects by path.
std::string describe(const engine::Value& v);

}  // namespace frontend::literals

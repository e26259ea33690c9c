#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

class GameObject;
class Component;

// A loosely typed value as scene files, button bindings and scenario scripts carry
// it. Pointers in a Value are only valid for the moment it is used.
using Value = std::variant<std::monostate, int32_t, float, bool, std::string, glm::vec2, glm::vec3,
                           glm::vec4, GameObject*, Component*>;

// Numeric view of a value: ints, floats and bools convert; anything else fails, and so
// does a float with a fractional part (or out of range) asked for as an int.
bool valueToFloat(const Value& v, float& out);
bool valueToInt(const Value& v, int32_t& out);
bool valueToBool(const Value& v, bool& out);
std::string valueToString(const Value& v);

}  // namespace engine

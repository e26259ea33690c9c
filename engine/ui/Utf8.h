#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// Length in bytes of the well-formed UTF-8 character that `s` starts with, or 0 when
// it does not start with one (empty, a stray continuation byte, an overlong form, a
// surrogate, beyond U+10FFFF, or cut short).
size_t utf8CharLength(std::string_view s);

}  // namespace engine

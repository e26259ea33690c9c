#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What wheels and hover pads stand on: every layer but "Ignore Raycast", "UI" and the
// layers named in `pass` (people and the player, whom a vehicle must not climb onto).
// A name no layer has is left out with one warning naming `who`.
uint32_t groundMask(const std::vector<std::string>& pass, std::string_view who);

}  // namespace engine

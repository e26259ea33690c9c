#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/vehicles/VehicleTuning.h"

namespace engine {

// The ready tunings a vehicle controller's `preset` names. The engine has none of its
// own: a game adds its vehicles' tunings at start-up, before the first scene is read;
// after that the table is only read. "Custom" names no tuning: a controller set to it
// keeps whatever its scene wrote.
class VehiclePresets {
public:
    static constexpr std::string_view kCustom = "Custom";

    // Adds a tuning under `name`; "Custom", an empty name or a name already added
    // throws std::logic_error.
    static void add(std::string name, const VehicleTuning& tuning);
    // Null for a name no tuning has.
    static const VehicleTuning* find(std::string_view name);
    // Every name added, in alphabetical order.
    static std::vector<std::string> names();
};

}  // namespace engine

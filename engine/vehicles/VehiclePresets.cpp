/*
 * Holds the named tunings in one sorted map shared by the whole process. Entries are added but
 * never replaced or removed, so a pointer returned by find stays valid while later presets are
 * added.
 */
#include "engine/vehicles/VehiclePresets.h"

#include <map>
#include <stdexcept>

namespace engine {

namespace {
// Built on first use, so it exists however early add is called. std::less<> lets find search with
// a string_view without making a string.
std::map<std::string, VehicleTuning, std::less<>>& presetTable() {
    static std::map<std::string, VehicleTuning, std::less<>> table;
    return table;
}
}  // namespace

void VehiclePresets::add(std::string name, const VehicleTuning& tuning) {
    if (name.empty() || name == kCustom) throw std::logic_error("a vehicle preset cannot be called '" + name + "'");
    auto& table = presetTable();
    if (table.count(name) != 0) throw std::logic_error("vehicle preset '" + name + "' is added twice");
    table.emplace(std::move(name), tuning);
}

std::vector<std::string> VehiclePresets::names() {
    std::vector<std::string> out;
    for (const auto& [name, tuning] : presetTable()) out.push_back(name);
    return out;
}

const VehicleTuning* VehiclePresets::find(std::string_view name) {
    const auto& table = presetTable();
    const auto it = table.find(name);
    return it == table.end() ? nullptr : &it->second;
}

}  // namespace engine

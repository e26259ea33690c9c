/*
 * Turns layer names into slot numbers and bit masks, and numbers back into names, from one fixed
 * table built on first use. Both mask overloads go through nameToLayer, so they share its exact,
 * case-sensitive match.
 */
#include "engine/core/Layers.h"

#include <array>

namespace engine::Layers {

namespace {
const std::array<std::string, kCount>& table() {
    // Numbers are part of the content format (scene files name layers, masks are stored
    // as numbers nowhere), so new layers go into free slots, never renumber old ones.
    static const std::array<std::string, kCount> names = [] {
        std::array<std::string, kCount> t{};
        t[0] = "Default";
        t[1] = "TransparentFX";
        t[2] = "Ignore Raycast";
        t[4] = "Water";
        t[5] = "UI";
        t[8] = "Human";
        t[9] = "Road";
        t[10] = "Terrian";
        t[11] = "BigBuildings";
        t[12] = "TrafficVehicle";
        t[13] = "PlayerVehicle";
        t[14] = "Minimap";
        t[15] = "Pickables";
        t[16] = "Player";
        return t;
    }();
    return names;
}
}  // namespace

int nameToLayer(std::string_view name) {
    const auto& t = table();
    for (int i = 0; i < kCount; ++i) {
        // Free slots hold empty text; without the first test an empty name would match slot 3.
        if (!t[static_cast<size_t>(i)].empty() && t[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

const std::string& layerToName(int layer) {
    // Static, because the caller gets a reference that must outlive this call.
    static const std::string none;
    if (layer < 0 || layer >= kCount) return none;
    return table()[static_cast<size_t>(layer)];
}

uint32_t mask(std::initializer_list<std::string_view> names) {
    uint32_t m = 0;
    for (auto n : names) {
        const int l = nameToLayer(n);
        // "Water" and "UI" give 16 | 32 = 48. Unknown names are skipped here, as shifting by -1 is
        // undefined.
        if (l >= 0) m |= 1u << l;
    }
    return m;
}

uint32_t mask(const std::vector<std::string>& names, std::vector<std::string>* unknown) {
    uint32_t m = 0;
    for (const std::string& n : names) {
        const int l = nameToLayer(n);
        if (l >= 0) {
            m |= 1u << l;
        } else if (unknown) {
            // Appends without clearing, so a name unknown twice is listed twice.
            unknown->push_back(n);
        }
    }
    return m;
}

}  // namespace engine::Layers

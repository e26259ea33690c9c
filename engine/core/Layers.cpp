#include "engine/core/Layers.h"

#include <array>
#include <stdexcept>

namespace engine::Layers {

namespace {
using LayerTable = std::array<std::string, kCount>;

LayerTable& table() {
    // Numbers are part of the content format (scene files name layers, masks are stored
    // as numbers nowhere), so new layers go into free slots, never renumber old ones.
    static LayerTable names = [] {
        LayerTable t{};
        t[0] = "Default";
        t[1] = "TransparentFX";
        t[2] = "Ignore Raycast";
        t[4] = "Water";
        t[5] = "UI";
        return t;
    }();
    return names;
}
}  // namespace

void define(int layer, std::string_view name) {
    if (layer < kFirstFree || layer >= kCount) {
        throw std::invalid_argument("layer " + std::to_string(layer) + " is not free to name");
    }
    if (name.empty()) throw std::invalid_argument("layer " + std::to_string(layer) + " needs a name");
    LayerTable& t = table();
    std::string& slot = t[static_cast<size_t>(layer)];
    if (slot == name) return;
    if (!slot.empty()) {
        throw std::invalid_argument("layer " + std::to_string(layer) + " is already '" + slot + "'");
    }
    const int other = nameToLayer(name);
    if (other >= 0) {
        throw std::invalid_argument("layer name '" + std::string(name) + "' is already layer " + std::to_string(other));
    }
    slot = std::string(name);
}

int nameToLayer(std::string_view name) {
    const auto& t = table();
    for (int i = 0; i < kCount; ++i) {
        if (!t[static_cast<size_t>(i)].empty() && t[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

const std::string& layerToName(int layer) {
    static const std::string none;
    if (layer < 0 || layer >= kCount) return none;
    return table()[static_cast<size_t>(layer)];
}

uint32_t mask(std::initializer_list<std::string_view> names) {
    uint32_t m = 0;
    for (auto n : names) {
        const int l = nameToLayer(n);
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
            unknown->push_back(n);
        }
    }
    return m;
}

}  // namespace engine::Layers

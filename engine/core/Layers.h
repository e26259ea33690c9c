#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The named layer table. Layer numbers are what objects carry; masks are bit sets of
// layer numbers, as ray casts and the physics collision matrix take them.
namespace Layers {
constexpr int kCount = 32;
// -1 when no layer has that name.
int nameToLayer(std::string_view name);
// Empty for an unnamed layer.
const std::string& layerToName(int layer);
uint32_t mask(std::initializer_list<std::string_view> names);
// The mask of layer names as content gives them; a name no layer has is added to
// `unknown` (when given) and left out.
uint32_t mask(const std::vector<std::string>& names, std::vector<std::string>* unknown = nullptr);
constexpr uint32_t kAll = 0xFFFFFFFFu;
}  // namespace Layers

}  // namespace engine

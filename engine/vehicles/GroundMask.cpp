/*
 * Collects the layers to skip and inverts that mask, so an unknown name clears no bit and its
 * warning is the only effect.
 */
#include "engine/vehicles/GroundMask.h"

#include "engine/core/Layers.h"
#include "engine/core/Log.h"

namespace engine {

uint32_t groundMask(const std::vector<std::string>& pass, std::string_view who) {
    std::vector<std::string> unknown;
    const uint32_t skipped = Layers::mask({"Ignore Raycast", "UI"}) | Layers::mask(pass, &unknown);
    for (const std::string& name : unknown) log::warn("{}: no layer is called '{}'; the ground keeps it", who, name);
    return ~skipped;
}

}  // namespace engine

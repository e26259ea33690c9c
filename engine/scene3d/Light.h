#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/TypeDesc.h"

namespace engine {

// The sun: a directional light shining along its object's +Z. The first enabled
// light of the run lights the world; shadows are none, hard or soft (filtered), and
// `shadowStrength` says how dark they fall (0 none, 1 only ambient light remains).
class Light : public Component {
public:
    enum class Shadows : int32_t { None, Hard, Soft };

    Color color{1.0f, 0.96f, 0.88f, 1.0f};
    float intensity = 1.0f;
    Shadows shadows = Shadows::Soft;
    float shadowStrength = 0.8f;

    void setShadows(Shadows s) { shadows = s; }

    // The first enabled light, or null.
    static Light* sun();

    void onEnable() override;
    void onDisable() override;

    static void reflect(TypeBuilder<Light>& b);
};

template <>
struct EnumNames<Light::Shadows> {
    static std::vector<std::string> names() { return {"None", "Hard", "Soft"}; }
};

}  // namespace engine

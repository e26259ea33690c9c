#pragma once

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/scene3d/RenderSettings.h"

namespace engine {

// A scene's fog and ambient light: its settings become the run's RenderSettings each
// time it is enabled, so the scene loaded last decides how the world looks.
class RenderEnvironment : public Component {
public:
    RenderSettings settings;

    void onEnable() override { RenderSettings::current() = settings; }

    static void reflect(TypeBuilder<RenderEnvironment>& b) { b.field("settings", &RenderEnvironment::settings); }
};

}  // namespace engine

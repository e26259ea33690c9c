#include "game/GameRun.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/SceneBindings.h"
#include "game/flow/GraphicsQuality.h"
#include "game/flow/PcSettings.h"

namespace game {

void prepareRun(engine::Runtime& rt) {
    // The desktop settings live in services that outlast every scene: once per run.
    PcSettings::applyStored();
    rt.scenes().addLoadListener([](const std::string&) { GraphicsQuality::applyStored(); });
    rt.scenes().addBuiltListener([](const engine::Scene& scene) { engine::warnUnresolvedBindings(scene); });
}

}  // namespace game

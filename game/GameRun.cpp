#include "game/GameRun.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/SceneBindings.h"
#include "game/flow/GraphicsQuality.h"

namespace game {

void prepareRun(engine::Runtime& rt) {
    rt.scenes().addLoadListener([](const std::string&) { GraphicsQuality::applyStored(); });
    rt.scenes().addBuiltListener([](const engine::Scene& scene) { engine::warnUnresolvedBindings(scene); });
}

}  // namespace game

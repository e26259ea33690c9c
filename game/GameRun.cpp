#include "game/GameRun.h"

#include "engine/core/Runtime.h"
#include "game/flow/GraphicsQuality.h"

namespace game {

void prepareRun(engine::Runtime& rt) {
    rt.scenes().addLoadListener([](const std::string&) { GraphicsQuality::applyStored(); });
}

}  // namespace game

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"

namespace game {

// A short-lived object (a tap effect, a burst) that removes itself after destroyAfter
// seconds of real time, so it goes away even over a paused game.
class AutoDestroy : public engine::Component {
public:
    float destroyAfter = 0.5f;

    void start() override;

    static void reflect(engine::TypeBuilder<AutoDestroy>& b);

private:
    engine::Routine destroyLater();
};

}  // namespace game

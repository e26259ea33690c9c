#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

// A bootstrap component: 10 s after it first runs it loads the scene NextSceneIndex of
// the scene enumeration in the background.
class GameInitializer : public engine::Component {
public:
    int32_t NextSceneIndex = 1;

    void start() override;
    void LoadScene();

    static void reflect(engine::TypeBuilder<GameInitializer>& b);
};

}  // namespace game

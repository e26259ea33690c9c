#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

// The HUD's drag area for the board's camera on a desktop: moving the mouse with the
// right button held is a drag, handed to the CustomCamera in screen pixels.
class CameraDragInput : public engine::Component {
public:
    int32_t mouseButton = 1;  // 0 left, 1 right, 2 middle

    void update() override;

    static void reflect(engine::TypeBuilder<CameraDragInput>& b);
};

}  // namespace game

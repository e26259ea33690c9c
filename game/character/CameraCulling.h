#pragma once

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

// Draws the pedestrians' and the traffic's layers (8 and 12) only within 200 m of the
// camera on the same object; everything else goes out to the far plane.
class CameraCulling : public engine::Component {
public:
    static constexpr float kCullDistance = 200.0f;

    void start() override;

    static void reflect(engine::TypeBuilder<CameraCulling>&) {}
};

}  // namespace game

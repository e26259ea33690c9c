#pragma once

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

// A pedestrian's stroll: it picks a spot on the walkable mesh within `range` metres,
// walks there with its navigation agent, pauses a moment and picks the next. While its
// agent is held (something in its way stopped it) it simply waits.
class PedestrianWalker : public engine::Component {
public:
    float range = 40.0f;
    float pause = 1.5f;

    void update() override;

    static void reflect(engine::TypeBuilder<PedestrianWalker>& b);

private:
    void pickDestination();

    float waitLeft_ = 0.0f;
    bool walking_ = false;
};

}  // namespace game

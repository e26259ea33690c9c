#pragma once

#include "engine/core/Component.h"

namespace engine {

// What every control a player operates shares: a switch that takes it out of use
// without hiding it, and the test of whether it can be used right now.
class Selectable : public Component {
public:
    bool interactable = true;

    // Shown in the hierarchy, enabled, interactable, and under no CanvasGroup that
    // forbids interaction.
    bool isUsable() const;
};

}  // namespace engine

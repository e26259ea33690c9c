#pragma once

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {

class GameObject;

// Fades and locks a whole subtree of UI at once. Its settings combine with every group
// above it: the alphas multiply, and one group that is not interactable (or does not
// take pointer hits) is enough to lock everything below it. Disabled groups count for
// nothing.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Whether the groups on `o` and its ancestors let its controls be used.
    static bool groupsAllowInteraction(const GameObject& o);
    // Whether pointer hits may reach `o` through the groups on it and its ancestors.
    static bool groupsAllowRaycasts(const GameObject& o);
    // The product of the groups' alphas on `o` and its ancestors, each taken in [0, 1].
    static float groupAlpha(const GameObject& o);

    static void reflect(TypeBuilder<CanvasGroup>& b);
};

}  // namespace engine

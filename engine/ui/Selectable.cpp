/*
 * Combines a control's own switch, its active state and the groups above it.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::isUsable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::groupsAllowInteraction(*gameObject());
}

}  // namespace engine

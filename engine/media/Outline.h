#pragma once

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/TypeDesc.h"

namespace engine {

// A highlight drawn around an object's silhouette (a pickable item in reach, the
// shopkeeper). Switched by enabling and disabling the component; the renderer draws
// it while shown().
class Outline : public Component {
public:
    Color color{1.0f, 0.85f, 0.1f, 1.0f};
    float width = 4.0f;  // pixels

    bool shown() const { return isActiveAndEnabled(); }

    static void reflect(TypeBuilder<Outline>& b);
};

}  // namespace engine

#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {

// Whether anything solid stands between two places: a physics line cast from `from`'s
// position to `to`'s position raised by `toOffset`, against the layers named in
// `layers` (all but "Ignore Raycast" when empty), triggers passed through. It casts
// when asked and holds no state, so a script or a check can read `blocked` and
// `blocker` (the path of the object in the way, empty when the line is clear).
class LineOfSight : public Component {
public:
    ObjRef from;
    ObjRef to;
    glm::vec3 toOffset{0.0f};
    std::vector<std::string> layers;

    bool blocked() const { return !blocker().empty(); }
    std::string blocker() const;

    static void reflect(TypeBuilder<LineOfSight>& b);
};

}  // namespace engine

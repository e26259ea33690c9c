#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/DrawItem.h"

namespace engine {

class MeshRenderer;
struct Model;

// Turns the shown mesh renderers into draw items: a primitive as it is, a model as
// one item per part placed by the object's transform. A model name the library does
// not know is drawn as a box in the renderer's colour, with one warning per name, so
// a typo in a scene shows where it is instead of leaving a hole. A figure whose
// animator plays a moving state (walking, bidding, clapping, …) has its limbs posed.
class DrawCollector {
public:
    void collect(const std::vector<MeshRenderer*>& renderers, std::vector<DrawItem>& out);

private:
    // Where each named limb of a model turns: a limb at its top, a head at its bottom.
    const std::map<std::string, glm::vec3>& pivotsOf(const Model& model);

    std::set<std::string> warned_;
    std::map<const Model*, std::map<std::string, glm::vec3>> pivots_;
};

}  // namespace engine

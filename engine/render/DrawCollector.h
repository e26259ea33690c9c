#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/render/DrawItem.h"

namespace engine {

class MeshRenderer;

// Turns the shown mesh renderers into draw items: a primitive as it is, a model as
// one item per part placed by the object's transform. A model name the library does
// not know is drawn as a box in the renderer's colour, with one warning per name, so
// a typo in a scene shows where it is instead of leaving a hole.
class DrawCollector {
public:
    void collect(const std::vector<MeshRenderer*>& renderers, std::vector<DrawItem>& out);

private:
    std::set<std::string> warned_;
};

}  // namespace engine

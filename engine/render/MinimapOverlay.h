#pragma once

#include <vector>

#include "engine/render/MinimapView.h"

struct ImDrawList;

namespace engine {

class MinimapCamera;
class MinimapRoute;
struct MinimapMark;

// What the minimap shows on top of its picture of the ground: the routes being shown
// as lines, the items as dots (an arrow for items that turn with their object, larger
// when highlighted), and a frame. Everything is clipped to the map.
class MinimapOverlay {
public:
    void draw(const MinimapView& view, const MinimapCamera& camera, const std::vector<MinimapRoute*>& routes,
              const std::vector<MinimapMark>& marks, ImDrawList& list) const;
};

}  // namespace engine

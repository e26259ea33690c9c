#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/world/minimap/MinimapMark.h"

namespace engine {

class MinimapCamera;
class MinimapItem;

// The minimap of the run (a process-wide service): which minimap camera is shown
// and which items are on the map. Items add and remove themselves as they are
// enabled and disabled; a destroyed camera or item simply drops out.
class MinimapSystem {
public:
    static MinimapSystem& current();

    void setShownCamera(MinimapCamera* camera);
    MinimapCamera* shownCamera() const;

    void addItem(MinimapItem* item);
    void removeItem(MinimapItem* item);
    // Items on the map, in the order they were enabled.
    std::vector<MinimapItem*> items() const;
    std::vector<MinimapItem*> highlightedItems() const;
    // Marks an item as highlighted (or not); the item's own flag is the record.
    void setHighlighted(MinimapItem* item, bool highlighted = true);

    // Every item projected through the shown camera; empty when none is shown.
    std::vector<MinimapMark> marks() const;

private:
    Ref<MinimapCamera> shownCamera_;
    std::vector<Ref<MinimapItem>> items_;
};

}  // namespace engine

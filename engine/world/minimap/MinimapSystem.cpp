/*
 * Holds the shown camera and the list of items on the map, and turns them into marks to draw. Both
 * are kept as references that empty when their object is destroyed, so each reader checks them
 * before use. marks() takes the live items and passes their position and heading through the shown
 * camera.
 */
#include "engine/world/minimap/MinimapSystem.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/world/minimap/MinimapCamera.h"
#include "engine/world/minimap/MinimapItem.h"

namespace engine {

MinimapSystem& MinimapSystem::current() { return Runtime::current().service<MinimapSystem>(); }

void MinimapSystem::setShownCamera(MinimapCamera* camera) { shownCamera_.reset(camera); }

MinimapCamera* MinimapSystem::shownCamera() const { return shownCamera_.get(); }

// Adding an item twice leaves one entry, so it gets one mark and keeps its first place in the
// order.
void MinimapSystem::addItem(MinimapItem* item) {
    if (!item) return;
    for (const Ref<MinimapItem>& r : items_) {
        if (r.get() == item) return;
    }
    items_.emplace_back(item);
}

void MinimapSystem::removeItem(MinimapItem* item) {
    // Emptied references (destroyed items) go too.
    std::erase_if(items_, [item](const Ref<MinimapItem>& r) { return !r || r.get() == item; });
}

std::vector<MinimapItem*> MinimapSystem::items() const {
    std::vector<MinimapItem*> out;
    out.reserve(items_.size());
    for (const Ref<MinimapItem>& r : items_) {
        if (MinimapItem* i = r.get()) out.push_back(i);
    }
    return out;
}

std::vector<MinimapItem*> MinimapSystem::highlightedItems() const {
    std::vector<MinimapItem*> out = items();
    std::erase_if(out, [](const MinimapItem* i) { return !i->highlighted; });
    return out;
}

void MinimapSystem::setHighlighted(MinimapItem* item, bool highlighted) {
    if (item) item->highlighted = highlighted;
}

// Items outside the view are returned as well, with `inside` false and a position beyond [0,1], so
// the drawing code decides what to do with them.
std::vector<MinimapMark> MinimapSystem::marks() const {
    std::vector<MinimapMark> out;
    const MinimapCamera* cam = shownCamera();
    if (!cam) return out;
    for (const MinimapItem* item : items()) {
        MinimapMark m;
        m.item = item;
        m.position = cam->project(item->worldPosition());
        m.rotation = cam->mapRotation(item->worldYaw());
        m.inside = m.position.x >= 0.0f && m.position.x <= 1.0f && m.position.y >= 0.0f && m.position.y <= 1.0f;
        out.push_back(m);
    }
    return out;
}

}  // namespace engine

/*
 * Keeps one page and its marker active by switching each object in both lists on every change.
 * Opening and tab presses share showPages, but only a tab press plays the button sound.
 */
#include "game/flow/SettingsPages.h"

#include "engine/core/GameObject.h"
#include "game/flow/OV_SoundManager.h"

namespace game {

namespace {
void showPages(const std::vector<engine::ObjRef>& pages, const std::vector<engine::ObjRef>& markers, int index) {
    // Each list is walked by its own length, so a shorter marker list or an empty reference is
    // harmless.
    for (size_t i = 0; i < pages.size(); ++i) {
        if (pages[i]) pages[i]->setActive(int(i) == index);
    }
    for (size_t i = 0; i < markers.size(); ++i) {
        if (markers[i]) markers[i]->setActive(int(i) == index);
    }
}
}  // namespace

void SettingsPages::onEnable() {
    shown_ = 0;
    showPages(pages, markers, 0);
}

void SettingsPages::ShowPage(int index) {
    // With three pages, 0 to 2 pass; -1 and 3 return before anything changes.
    if (index < 0 || size_t(index) >= pages.size()) return;
    shown_ = index;
    showPages(pages, markers, index);
    OV_SoundManager::playButtonSound();
}

void SettingsPages::reflect(engine::TypeBuilder<SettingsPages>& b) {
    b.field("pages", &SettingsPages::pages)
        .field("markers", &SettingsPages::markers)
        .readOnly("shown", &SettingsPages::shown)
        .op("ShowPage", &SettingsPages::ShowPage);
}

}  // namespace game

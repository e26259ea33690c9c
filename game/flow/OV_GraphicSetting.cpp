/*
 * Applies a graphics option and shows which one is selected. Every path goes through show(), which
 * changes the quality level and redraws all three pairs together. Only updateGraphics() also
 * stores the choice and plays the button sound.
 */
#include "game/flow/OV_GraphicSetting.h"

#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "game/flow/OV_SoundManager.h"
#include "game/flow/StoreKeys.h"

namespace game {

namespace {
// Either element may be absent or unset; the one that exists is still switched.
void showPair(const std::vector<engine::ObjRef>& pair, bool selected) {
    if (pair.size() > 0 && pair[0]) pair[0]->setActive(selected);
    if (pair.size() > 1 && pair[1]) pair[1]->setActive(!selected);
}
}  // namespace

void OV_GraphicSetting::show(GraphicsQuality::Option option) {
    GraphicsQuality::apply(option);
    showPair(lowGraphic, option == GraphicsQuality::Option::Low);
    showPair(mediumGraphic, option == GraphicsQuality::Option::Medium);
    showPair(highGraphic, option == GraphicsQuality::Option::High);
}

// These three apply an option for now without storing it, so the next loadGraphic() returns to the
// stored choice.
void OV_GraphicSetting::acticveLowGraphics() { show(GraphicsQuality::Option::Low); }
void OV_GraphicSetting::acticveMediumGraphics() { show(GraphicsQuality::Option::Medium); }
void OV_GraphicSetting::acticveHighGraphics() { show(GraphicsQuality::Option::High); }

void OV_GraphicSetting::updateGraphics(int graphicID) {
    // Checked before the cast, so a number outside 0 to 2 never becomes an Option.
    if (graphicID < 0 || graphicID > 2) return;
    const auto option = static_cast<GraphicsQuality::Option>(graphicID);
    show(option);
    GraphicsQuality::store(option);
    OV_SoundManager::playButtonSound();
}

void OV_GraphicSetting::loadGraphic() {
    if (!engine::Prefs::hasKey(keys::qualityLevel)) {
        // With nothing stored yet, option 2 is applied and saved, so later calls take the other
        // branch. Going through updateGraphics() also plays the button sound this once.
        updateGraphics(2);
    } else if (const auto option = GraphicsQuality::stored()) {
        show(*option);
    }
}

void OV_GraphicSetting::onEnable() { loadGraphic(); }

void OV_GraphicSetting::reflect(engine::TypeBuilder<OV_GraphicSetting>& b) {
    b.field("lowGraphic", &OV_GraphicSetting::lowGraphic)
        .field("mediumGraphic", &OV_GraphicSetting::mediumGraphic)
        .field("highGraphic", &OV_GraphicSetting::highGraphic)
        .op("updateGraphics", &OV_GraphicSetting::updateGraphics)
        .op("acticveLowGraphics", &OV_GraphicSetting::acticveLowGraphics)
        .op("acticveMediumGraphics", &OV_GraphicSetting::acticveMediumGraphics)
        .op("acticveHighGraphics", &OV_GraphicSetting::acticveHighGraphics)
        .op("loadGraphic", &OV_GraphicSetting::loadGraphic);
}

}  // namespace game

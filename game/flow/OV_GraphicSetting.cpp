/*
 * Applies one of three graphics options to the device's quality level and switches each option's
 * pair of objects to match. A choice made through updateGraphics is applied, stored as text and
 * answered with the button sound. Enabling the component runs loadGraphic, which reads that text
 * back and applies it without storing it again. Both routes end in apply.
 */
#include "game/flow/OV_GraphicSetting.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Device.h"
#include "engine/store/Prefs.h"
#include "game/flow/OV_SoundManager.h"
#include "game/flow/StoreKeys.h"

namespace game {

namespace {
// Each element is checked on its own, so a short list or an empty reference is skipped.
void showPair(const std::vector<engine::ObjRef>& pair, bool selected) {
    if (pair.size() > 0 && pair[0]) pair[0]->setActive(selected);
    if (pair.size() > 1 && pair[1]) pair[1]->setActive(!selected);
}
}  // namespace

void OV_GraphicSetting::apply(int level, const std::vector<engine::ObjRef>& selected) {
    engine::Runtime::current().service<engine::Device>().setQualityLevel(level);
    // The chosen option is recognised by the address of its list, not its contents, so callers
    // must pass one of the three members; a copy would show every option as not selected.
    showPair(lowGraphic, &selected == &lowGraphic);
    showPair(mediumGraphic, &selected == &mediumGraphic);
    showPair(highGraphic, &selected == &highGraphic);
}

void OV_GraphicSetting::acticveLowGraphics() { apply(kLowLevel, lowGraphic); }
void OV_GraphicSetting::acticveMediumGraphics() { apply(kMediumLevel, mediumGraphic); }
void OV_GraphicSetting::acticveHighGraphics() { apply(kHighLevel, highGraphic); }

void OV_GraphicSetting::updateGraphics(int graphicID) {
    const char* stored = nullptr;
    switch (graphicID) {
        case 0: acticveLowGraphics(); stored = "Low"; break;
        case 1: acticveMediumGraphics(); stored = "Medium"; break;
        case 2: acticveHighGraphics(); stored = "High"; break;
        // An unknown id leaves before the null text could reach the store.
        default: return;
    }
    engine::Prefs::setString(keys::qualityLevel, stored);
    OV_SoundManager::playButtonSound();
}

void OV_GraphicSetting::loadGraphic() {
    if (!engine::Prefs::hasKey(keys::qualityLevel)) {
        // With nothing stored, 2 selects High; this also writes "High", so the next enable takes
        // the path below.
        updateGraphics(2);
        return;
    }
    const std::string q = engine::Prefs::getString(keys::qualityLevel);
    if (q == "Low") acticveLowGraphics();
    else if (q == "Medium") acticveMediumGraphics();
    else if (q == "High") acticveHighGraphics();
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

#include "game/items/ShopPanels.h"

#include "engine/core/GameObject.h"

namespace game {

void ShopPanels::close(const engine::ObjRef& panel, const engine::Ref<engine::Button>& back) {
    if (!panel || !panel->activeSelf()) return;
    // The back control knows everything its panel's closing involves; a panel whose back
    // cannot be pressed (or leaves it up) is still taken down.
    if (back) back->press();
    if (panel->activeSelf()) panel->setActive(false);
}

void ShopPanels::OpenCounter() {
    close(onlinePanel, onlineBack);
    if (counterPanel) counterPanel->setActive(true);
}

void ShopPanels::OpenOnline() {
    close(counterPanel, counterBack);
    if (onlinePanel) onlinePanel->setActive(true);
}

void ShopPanels::reflect(engine::TypeBuilder<ShopPanels>& b) {
    b.field("counterPanel", &ShopPanels::counterPanel)
        .field("counterBack", &ShopPanels::counterBack)
        .field("onlinePanel", &ShopPanels::onlinePanel)
        .field("onlineBack", &ShopPanels::onlineBack)
        .op("OpenCounter", &ShopPanels::OpenCounter)
        .op("OpenOnline", &ShopPanels::OpenOnline);
}

}  // namespace game

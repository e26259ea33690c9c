#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"

namespace game {

// The pawn shop's counter panel and online-selling panel take the whole screen, so only
// one is up at a time: opening one first closes the other the way its own back control
// does (closing the counter also brings the walking HUD back), so the state after a
// switch is the one a player reaches by going back and opening the other panel.
class ShopPanels : public engine::Component {
public:
    engine::ObjRef counterPanel;
    engine::Ref<engine::Button> counterBack;
    engine::ObjRef onlinePanel;
    engine::Ref<engine::Button> onlineBack;

    void OpenCounter();
    void OpenOnline();

    static void reflect(engine::TypeBuilder<ShopPanels>& b);

private:
    static void close(const engine::ObjRef& panel, const engine::Ref<engine::Button>& back);
};

}  // namespace game

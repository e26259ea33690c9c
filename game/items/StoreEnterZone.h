#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

// The zone at the pawn shop's counter: walking up lights up the shopkeeper and offers
// the Sell button that opens the shop panel; walking away takes both back.
class StoreEnterZone : public engine::Component {
public:
    static StoreEnterZone* Instance();

    engine::ObjRef ShopKeper;  // carries an outline
    engine::ObjRef SellBtn;

    void start() override;
    void onDestroy() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    // Outline off, Sell button hidden.
    void Shopkeeper();
    void BackFromStore();

    static void reflect(engine::TypeBuilder<StoreEnterZone>& b);

private:
    void setOutline(bool on) const;
};

}  // namespace game

/*
 * Makes the bid button pressable and shows the hand each time the component is enabled, skipping
 * an empty reference.
 */
#include "game/bidding/OnEnableBtn.h"

#include "engine/core/GameObject.h"

namespace game {

void OnEnableBtn::onEnable() {
    if (BidByUserBtn) BidByUserBtn->interactable = true;
    if (Hand) Hand->setActive(true);
}

void OnEnableBtn::reflect(engine::TypeBuilder<OnEnableBtn>& b) {
    b.field("BidByUserBtn", &OnEnableBtn::BidByUserBtn).field("Hand", &OnEnableBtn::Hand);
}

}  // namespace game

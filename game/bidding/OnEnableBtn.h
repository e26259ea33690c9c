#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"

namespace game {

// Whenever the bid controls appear, the Bid button is usable and a hand points at it.
class OnEnableBtn : public engine::Component {
public:
    engine::Ref<engine::Button> BidByUserBtn;
    engine::ObjRef Hand;

    void onEnable() override;

    static void reflect(engine::TypeBuilder<OnEnableBtn>& b);
};

}  // namespace game

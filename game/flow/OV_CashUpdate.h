#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"

namespace game {

class OV_SaveData;

// A balance label: shows cash (or, when `cash` is off, gems) and follows every change of
// that balance while enabled, so a label shows the current balance whenever it appears.
class OV_CashUpdate : public engine::Component {
public:
    engine::Ref<engine::Text> CashText;
    engine::Ref<engine::Text> GemsText;
    bool cash = false;
    bool gems = false;

    void updateCash();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;

    static void reflect(engine::TypeBuilder<OV_CashUpdate>& b);

private:
    OV_SaveData* database = nullptr;
    engine::Event<>* subscribed_ = nullptr;
};

}  // namespace game

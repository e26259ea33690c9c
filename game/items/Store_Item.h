#pragma once

#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// An item's entry on the online-selling panel. The player picks an asking price between
// the market price and one and a half times it and starts a timed sale; the longer the
// premium, the longer the sale (10 to 20 s). The sale's wall-clock start is stored, so
// it goes on across scene loads and restarts of the app and pays when its entry is
// shown again after its time ran out.
//
// States: idle (price adjustable), on sale (timer and pulse running, instant sell
// offered), completing (shrinking for 0.5 s; payment 3 s after completion), hidden.
class Store_Item : public engine::Component {
public:
    static Store_Item* instance();

    int32_t ItemId = 0;
    std::string ItemName;
    int32_t ItemCost = 0;
    int32_t ItemSellValue = 0;
    engine::Ref<engine::Text> itemNameText;
    engine::Ref<engine::Text> itemSellValueText;
    engine::Ref<engine::Text> itemCostText;
    engine::Ref<engine::Button> increaseButton;
    engine::Ref<engine::Button> decreaseButton;
    engine::Ref<engine::Button> sellButton;
    engine::Ref<engine::Image> fillImage;
    int32_t coinsReward = 0;
    int32_t xpReward = 0;
    engine::ObjRef itemVisual;
    float pulseSpeed = 2.0f;
    float pulseScale = 1.1f;
    std::string sellEffectTemplate;  // template name of the completion effect
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Button> instantSellAdButton;

    int32_t MaxSellValue() const;
    int32_t MinSellValue() const { return ItemCost; }

    void IncreaseSellValue();
    void DecreaseSellValue();
    void OnSell();
    void OnInstantSellWithAd();
    void CheckResumeSell();
    void CompleteSellInstantly();
    void RewardPlayer();
    void AfterParticelPlay();
    void PlaySellEffectAndDestroy();
    // Hides the entry once it has shrunk away.
    void finishSellEffect();

    bool isSelling() const { return static_cast<bool>(sellRoutine); }
    bool isCompleting() const { return completing_; }

    void onEnable() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    static void reflect(engine::TypeBuilder<Store_Item>& b);

private:
    void clampSellValue();
    void refreshLabels() const;
    void setPriceButtonsUsable(bool usable) const;
    void stopSellTimer();
    void stopPulse();
    void restoreVisualScale();
    void startSellTimer(float remaining, float total);
    void setFill(float amount) const;
    engine::Routine SellTimer(float remaining, float total);
    engine::Routine PulseAnimation();

    engine::RoutineHandle sellRoutine;
    engine::RoutineHandle animationRoutine;
    glm::vec3 baseScale{1.0f};
    bool bound_ = false;
    bool completing_ = false;      // sale finished, entry shrinking until it hides
    bool paymentPending_ = false;  // rewarded, cash due 3 s later
    float shrinkTime_ = 0.0f;
    glm::vec3 shrinkFrom_{1.0f};
};

}  // namespace game

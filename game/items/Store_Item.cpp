/*
 * Runs one online sale from the choice of price to the payment. OnSell stores the start and
 * length, SellTimer counts down, and either its end or CompleteSellInstantly leads through
 * RewardPlayer to AfterParticelPlay, which pays 3 s later. CheckResumeSell picks a stored sale up
 * again when the entry is enabled or started. Two flags keep it to one payment: completing_ blocks
 * a second completion while the entry shrinks, and paymentPending_ lets either AfterParticelPlay
 * or onDestroy pay, not both.
 */
#include "game/items/Store_Item.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/content/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/media/ParticleSystem.h"
#include "engine/store/Prefs.h"
#include "engine/ui/OptionalParts.h"
#include "game/flow/OV_GameController.h"
#include "game/flow/StoreKeys.h"
#include "game/items/ItemSellManager.h"
#include "game/items/MyStoreItem.h"
#include "game/items/SaleClock.h"
#include "game/items/ShopPayment.h"
#include "game/items/StoreItemManager.h"
#include "game/services/InstanceSlot.h"

namespace game {

namespace {
// Shared by update, which shrinks the entry over this time, and the delayed finishSellEffect call,
// which hides it; the two must agree or the entry would vanish early or linger unseen.
constexpr float kShrinkSeconds = 0.5f;

void usable(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->interactable = on;
}
// Stored sale times use the UTC wall clock, since they must still make sense after a restart, when
// frame time begins afresh.
engine::Clock::TimePoint now() { return engine::Runtime::current().clock().nowUtc(); }
}  // namespace

Store_Item* Store_Item::instance() { return InstanceSlot<Store_Item>::get(); }

int32_t Store_Item::MaxSellValue() const { return SaleClock::maxSellValue(ItemCost); }

void Store_Item::onEnable() {
    clampSellValue();
    refreshLabels();
    setPriceButtonsUsable(true);
    engine::setShown(sellButton, true);
    setFill(0.0f);
    engine::setShown(instantSellAdButton, false);
    // A finished sale leaves the entry at scale 0 and fully transparent, so showing it again has
    // to undo both.
    transform().setLocalScale(glm::vec3(1.0f));
    if (canvasGroup) canvasGroup->alpha = 1.0f;
    // Comes last because it may lock the buttons, show the instant-sell button and fill the bar,
    // which the resets above would otherwise undo.
    CheckResumeSell();
}

void Store_Item::start() {
    InstanceSlot<Store_Item>::current().instance.reset(this);
    clampSellValue();
    refreshLabels();
    // A second start must not add the listeners again, or one press would move the price by 2.
    if (!bound_) {
        bound_ = true;
        // Listeners hold a reference that empties with this entry, so a button that
        // outlives it cannot call into a destroyed entry.
        const engine::Ref<Store_Item> self(this);
        if (increaseButton) increaseButton->onClick.addListener([self] { if (self) self->IncreaseSellValue(); });
        if (decreaseButton) decreaseButton->onClick.addListener([self] { if (self) self->DecreaseSellValue(); });
        if (sellButton) sellButton->onClick.addListener([self] { if (self) self->OnSell(); });
        if (instantSellAdButton) {
            instantSellAdButton->onClick.addListener([self] { if (self) self->OnInstantSellWithAd(); });
        }
    }
    setFill(0.0f);
    engine::setShown(instantSellAdButton, false);
    const ItemSellManager* list = ItemSellManager::Instance();
    if (list && list->IsItemSelling(ItemName)) {
        setPriceButtonsUsable(false);
        engine::setShown(instantSellAdButton, true);
    }
    // Usually the second check after the one in onEnable. A running timer is replaced there rather
    // than doubled, and a sale that has just completed is turned away by completing_.
    CheckResumeSell();
}

void Store_Item::update() {
    if (!completing_) return;
    shrinkTime_ += engine::Time::deltaTime();
    // Capped at 1 so that a long frame cannot push the scale or alpha below zero. After 0.25 s t
    // is 0.5, which gives half the starting scale and an alpha of 0.5.
    const float t = std::min(1.0f, shrinkTime_ / kShrinkSeconds);
    transform().setLocalScale(glm::mix(shrinkFrom_, glm::vec3(0.0f), t));
    if (canvasGroup) canvasGroup->alpha = 1.0f - t;
}

void Store_Item::onDestroy() {
    // A scene change or a quit inside those 3 s pays now rather than at the next start.
    if (paymentPending_) {
        // Cleared before paying, so a delayed AfterParticelPlay that still ran would find nothing
        // due.
        paymentPending_ = false;
        ShopPayment::payOwed(ItemSellValue, ItemName);
    }
    auto& slot = InstanceSlot<Store_Item>::current();
    // Each entry that starts takes the slot, so this one clears it only if no other has taken it
    // since.
    if (slot.instance.get() == this) slot.instance.reset();
}

void Store_Item::clampSellValue() {
    // std::clamp needs a lower bound no greater than the upper one, which the inner max guarantees
    // even if the ceiling falls below the cost. With a cost of 100 and a ceiling of 150, a value
    // of 0 becomes 100 and 400 becomes 150.
    ItemSellValue = std::clamp(ItemSellValue, ItemCost, std::max(ItemCost, MaxSellValue()));
}

void Store_Item::refreshLabels() const {
    if (itemNameText) itemNameText->setText(ItemName);
    if (itemSellValueText) itemSellValueText->setText(std::to_string(ItemSellValue));
    if (itemCostText) itemCostText->setText(std::to_string(ItemCost));
}

void Store_Item::setPriceButtonsUsable(bool on) const {
    usable(increaseButton, on);
    usable(decreaseButton, on);
    usable(sellButton, on);
}

void Store_Item::setFill(float amount) const {
    if (fillImage) fillImage->setFillAmount(amount);
}

void Store_Item::IncreaseSellValue() {
    if (ItemSellValue < MaxSellValue()) ++ItemSellValue;
    refreshLabels();
}

void Store_Item::DecreaseSellValue() {
    if (ItemSellValue > ItemCost) --ItemSellValue;
    refreshLabels();
}

void Store_Item::OnSell() {
    if (completing_) return;
    // Start and length are both stored before the timer runs, because CheckResumeSell ignores a
    // sale that lacks either of them.
    engine::Prefs::setString(keys::sellStartTime.at(ItemName), SaleClock::toStoredText(now()));
    const float d = SaleClock::duration(ItemSellValue, ItemCost);
    engine::Prefs::setFloat(keys::sellDuration.at(ItemName), d);
    // Stops a timer still running from before; startSellTimer overwrites the handle, and a timer
    // without its handle could no longer be stopped.
    stopSellTimer();
    engine::setShown(sellButton, false);
    if (StoreItemManager* shop = StoreItemManager::instance()) shop->setOnlineSellButtonsUsable(false);
    engine::setShown(instantSellAdButton, true);
    if (ItemSellManager* list = ItemSellManager::Instance()) list->RegisterItemForSelling(ItemName);
    // The whole length is still to come, so the countdown starts with nothing elapsed and a full
    // bar.
    startSellTimer(d, d);
}

void Store_Item::CheckResumeSell() {
    const std::string startKey = keys::sellStartTime.at(ItemName);
    const std::string durationKey = keys::sellDuration.at(ItemName);
    // Both keys must be there. endTimedSale deletes them together, so a sale that has been
    // rewarded cannot resume.
    if (completing_ || !engine::Prefs::hasKey(startKey) || !engine::Prefs::hasKey(durationKey)) return;
    float total = engine::Prefs::getFloat(durationKey, 0.0f);
    // SellTimer divides by this length and loops until it is reached: zero or NaN would end the
    // sale without any wait, and infinity would never end it.
    if (!std::isfinite(total) || total <= 0.0f) {
        total = SaleClock::duration(ItemSellValue, ItemCost);
        engine::log::warn("Stored sale length of '{}' is unusable; using {} s from its prices", ItemName, total);
        // Written back so that later resumes of this sale use the same length.
        engine::Prefs::setFloat(durationKey, total);
    }
    auto started = SaleClock::fromStoredText(engine::Prefs::getString(startKey));
    if (!started) {
        // Paying at once for a start nobody can read would be a gift, dropping the sale
        // would lose the item: the sale runs again from now instead.
        engine::log::warn("Stored sale start of '{}' is unreadable; the sale starts again now", ItemName);
        started = now();
        engine::Prefs::setString(startKey, SaleClock::toStoredText(*started));
    }
    const double remaining = SaleClock::remaining(*started, now(), total);
    // The time ran out while the entry was not counting, so the sale completes now and takes the
    // same path to payment as an instant sale.
    if (remaining <= 0.0) {
        CompleteSellInstantly();
        return;
    }
    engine::setShown(sellButton, false);
    engine::setShown(instantSellAdButton, true);
    if (StoreItemManager* shop = StoreItemManager::instance()) shop->setOnlineSellButtonsUsable(false);
    stopSellTimer();
    startSellTimer(static_cast<float>(remaining), total);
}

void Store_Item::startSellTimer(float remaining, float total) {
    // An item on a timed sale is no longer offered at the counter: selling it there too
    // would pay for it twice.
    if (StoreItemManager* shop = StoreItemManager::instance()) {
        if (MyStoreItem* entry = shop->shopEntry(ItemId)) entry->gameObject()->setActive(false);
    }
    sellRoutine = startRoutine(SellTimer(remaining, total));
}

void Store_Item::stopSellTimer() {
    // Safe to call with no timer running, and the emptied handle makes isSelling() false.
    if (sellRoutine) stopRoutine(sellRoutine);
    sellRoutine = {};
}

void Store_Item::stopPulse() {
    if (!animationRoutine) return;
    stopRoutine(animationRoutine);
    animationRoutine = {};
    // A pulse stopped half-way would leave the picture enlarged, and the next pulse
    // would grow from there.
    restoreVisualScale();
}

void Store_Item::restoreVisualScale() {
    if (itemVisual) itemVisual->transform().setLocalScale(baseScale);
}

engine::Routine Store_Item::SellTimer(float remaining, float total) {
    // A resumed sale starts part-way: with 5 s left of 20, elapsed begins at 15 and the bar at
    // 0.25. From here on frame time is counted, not the wall clock.
    float elapsed = total - remaining;
    setPriceButtonsUsable(false);
    // An old pulse must stop before its handle is overwritten. Stopping it also restores the
    // normal scale, which the new pulse reads as its base.
    stopPulse();
    animationRoutine = startRoutine(PulseAnimation());
    setFill(std::clamp(1.0f - elapsed / total, 0.0f, 1.0f));
    while (elapsed < total) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
        setFill(std::clamp(1.0f - elapsed / total, 0.0f, 1.0f));
    }
    // Drops the handle to this very routine as it finishes, so isSelling() turns false and a later
    // stopSellTimer has nothing to stop.
    sellRoutine = {};
    setFill(0.0f);
    // Set before the reward so that a press on instant sell cannot complete the same sale again.
    completing_ = true;
    RewardPlayer();
    if (ItemSellManager* list = ItemSellManager::Instance()) list->RemoveSoldItem(ItemName);
    stopPulse();
    restoreVisualScale();
    PlaySellEffectAndDestroy();
}

engine::Routine Store_Item::PulseAnimation() {
    if (!itemVisual) co_return;
    baseScale = itemVisual->transform().localScale();
    const glm::vec3 top = baseScale * pulseScale;
    float p = 0.0f;
    while (true) {
        // Tested again after each wait, since the picture may be destroyed between two frames.
        if (!itemVisual) co_return;
        // The picture grows steadily to its top size and then starts again from the base. At a
        // speed of 2 and a scale of 1.1 that takes half a second, and p at 0.5 gives 1.05 times
        // the base.
        if (p >= 1.0f) p = 0.0f;
        p += engine::Time::deltaTime() * pulseSpeed;
        // For p up to 1 this is p itself. The last step may overshoot, and then the value folds
        // back, so 1.03 gives 0.97 and the picture never exceeds its top size.
        const float f = std::clamp(1.0f - std::abs(p - 1.0f), 0.0f, 1.0f);
        itemVisual->transform().setLocalScale(baseScale + (top - baseScale) * f);
        co_await engine::NextFrame{};
    }
}

void Store_Item::OnInstantSellWithAd() {
    if (completing_) return;
    engine::log::info("User chose to watch an ad to sell instantly.");
    // The sale completes before the ad is asked for, so it goes through even without a controller
    // in the scene.
    CompleteSellInstantly();
    if (OV_GameController* gc = OV_GameController::instance()) gc->ShowIntAd();
}

void Store_Item::CompleteSellInstantly() {
    // One sale pays once: a second press while the entry shrinks does nothing.
    if (completing_) return;
    completing_ = true;
    // The countdown must stop here, or it would run out later and reward the same sale again.
    stopSellTimer();
    stopPulse();
    if (itemVisual) restoreVisualScale();
    setFill(0.0f);
    engine::setShown(instantSellAdButton, false);
    RewardPlayer();
    if (ItemSellManager* list = ItemSellManager::Instance()) list->RemoveSoldItem(ItemName);
    PlaySellEffectAndDestroy();
}

void Store_Item::RewardPlayer() {
    // This is the premium, not the cash paid. A cost of 100 and a price of 130 give 30 coins and
    // 150 XP here, while the amount owed and later paid is the full 130.
    coinsReward = ItemSellValue - ItemCost;
    xpReward = 5 * coinsReward;
    StoreItemManager* shop = StoreItemManager::instance();
    if (shop) StoreItemManager::playBurst(shop->Particle2);
    if (OV_GameController* gc = OV_GameController::instance(); gc && gc->CashCollectSound) gc->CashCollectSound->play();
    engine::log::info("Player rewarded: +{0} coins, +{1} XP", coinsReward, xpReward);
    // The stored sale goes in the same step that owes its money (even without a list of
    // items on sale, or showing the entry again would pay a second time).
    ShopPayment::endTimedSale(ItemName, ItemSellValue);
    // From now until the delayed call the money is only owed; this flag tells onDestroy to pay it
    // if the entry goes first.
    paymentPending_ = true;
    invoke("AfterParticelPlay", 3.0f);
}

void Store_Item::AfterParticelPlay() {
    if (!paymentPending_) return;
    paymentPending_ = false;
    // Paid before CompleteMission below, so the ledger notes the sale while its mission is still
    // under way.
    ShopPayment::payOwed(ItemSellValue, ItemName);
    // After this copy the method no longer touches the entry's own fields.
    const int32_t id = ItemId;
    StoreItemManager* shop = StoreItemManager::instance();
    if (shop) {
        if (MyStoreItem* entry = shop->shopEntry(id)) entry->gameObject()->setActive(false);
    }
    MyStoreItem::DestroyItemByID(id);
    if (shop) shop->setOnlineSellButtonsUsable(true);
    // Runs after the counter entry is hidden, because an active entry still counts as for sale.
    // This online entry has normally hidden itself by then, 0.5 s into the 3 s wait.
    if (OV_GameController* gc = OV_GameController::instance()) gc->CompleteMission();
    if (shop) {
        StoreItemManager::hideBurst(shop->Particle);
        StoreItemManager::hideBurst(shop->Particle2);
    }
}

void Store_Item::PlaySellEffectAndDestroy() {
    // Both callers have set this already; setting it here makes update run the shrink for a direct
    // call too.
    completing_ = true;
    if (!sellEffectTemplate.empty()) {
        if (engine::GameObject* fx = engine::instantiate(sellEffectTemplate, transform().position(),
                                                         glm::quat(1.0f, 0.0f, 0.0f, 0.0f))) {
            const auto* ps = fx->getComponent<engine::ParticleSystem>();
            // The effect is an object of its own and outlives the entry's shrinking. Without a
            // particle system the delay is 0, as there is nothing to wait for.
            engine::destroy(fx, ps ? ps->duration : 0.0f);
        }
    }
    // Remembers the scale at this moment, so the shrink starts from whatever size the entry has.
    shrinkFrom_ = transform().localScale();
    shrinkTime_ = 0.0f;
    invoke("finishSellEffect", kShrinkSeconds);
}

void Store_Item::finishSellEffect() {
    // If this stayed set, CheckResumeSell and OnSell would refuse the entry the next time it is
    // shown.
    completing_ = false;
    gameObject()->setActive(false);
}

void Store_Item::reflect(engine::TypeBuilder<Store_Item>& b) {
    b.field("ItemId", &Store_Item::ItemId)
        .field("ItemName", &Store_Item::ItemName)
        .field("ItemCost", &Store_Item::ItemCost)
        .field("ItemSellValue", &Store_Item::ItemSellValue)
        .field("itemNameText", &Store_Item::itemNameText)
        .field("itemSellValueText", &Store_Item::itemSellValueText)
        .field("itemCostText", &Store_Item::itemCostText)
        .field("increaseButton", &Store_Item::increaseButton)
        .field("decreaseButton", &Store_Item::decreaseButton)
        .field("sellButton", &Store_Item::sellButton)
        .field("fillImage", &Store_Item::fillImage)
        .field("coinsReward", &Store_Item::coinsReward)
        .field("xpReward", &Store_Item::xpReward)
        .field("itemVisual", &Store_Item::itemVisual)
        .field("pulseSpeed", &Store_Item::pulseSpeed)
        .field("pulseScale", &Store_Item::pulseScale)
        .field("sellEffectTemplate", &Store_Item::sellEffectTemplate)
        .field("canvasGroup", &Store_Item::canvasGroup)
        .field("instantSellAdButton", &Store_Item::instantSellAdButton)
        .readOnly("MaxSellValue", &Store_Item::MaxSellValue)
        .readOnly("MinSellValue", &Store_Item::MinSellValue)
        .readOnly("isSelling", &Store_Item::isSelling)
        .readOnly("isCompleting", &Store_Item::isCompleting)
        .op("IncreaseSellValue", &Store_Item::IncreaseSellValue)
        .op("DecreaseSellValue", &Store_Item::DecreaseSellValue)
        .op("OnSell", &Store_Item::OnSell)
        .op("OnInstantSellWithAd", &Store_Item::OnInstantSellWithAd)
        .op("CheckResumeSell", &Store_Item::CheckResumeSell)
        .op("CompleteSellInstantly", &Store_Item::CompleteSellInstantly)
        .op("AfterParticelPlay", &Store_Item::AfterParticelPlay)
        .op("finishSellEffect", &Store_Item::finishSellEffect);
}

}  // namespace game

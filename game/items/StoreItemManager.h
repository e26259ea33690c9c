#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/media/ParticleSystem.h"
#include "engine/ui/Button.h"

namespace game {

class MyStoreItem;
class Store_Item;

// The pawn shop's lists, all indexed by item id: entry i of each list belongs to the
// item with id i. One per gameplay scene, published from creation to destruction.
class StoreItemManager : public engine::Component {
public:
    static StoreItemManager* instance();

    std::vector<engine::Ref<MyStoreItem>> AllItemsScript;
    std::vector<engine::ObjRef> AllItemsImages;
    engine::Ref<engine::ParticleSystem> Particle;
    engine::Ref<engine::ParticleSystem> Particle2;
    std::vector<engine::Ref<engine::Button>> SellButtons;
    std::vector<engine::Ref<Store_Item>> ItemsScriptOnline;
    std::vector<engine::Ref<engine::Button>> SellButtonsOnline;

    // Entry `id` of a list, or null when the id is outside it or the entry is gone.
    MyStoreItem* shopEntry(int32_t id) const;
    Store_Item* onlineEntry(int32_t id) const;
    engine::GameObject* itemImage(int32_t id) const;
    // Whether any shop or online-sale entry is still up for sale (shown by its own flag,
    // whether or not its panel is open): the mission is complete only when none is.
    bool anyEntryActive() const;

    void setSellButtonsUsable(bool usable) const;
    void setOnlineSellButtonsUsable(bool usable) const;
    // The start of a sale at the counter, from either kind of shop entry: both coin
    // bursts and the cash sound, and no second counter sale until this one has paid.
    // Without a shop in the scene only the sound plays.
    static void beginCounterSale();
    // Shows and plays (or stops and hides) a coin burst when it is set.
    static void playBurst(engine::ParticleSystem* burst);
    static void hideBurst(engine::ParticleSystem* burst);

    void awake() override;
    void onDestroy() override;

    static void reflect(engine::TypeBuilder<StoreItemManager>& b);
};

}  // namespace game

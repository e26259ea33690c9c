#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class MyStoreItem;

// Follows the loading of the won garage contents into the truck. Each load shows the
// item's shop and online-sale entries; the fifth prices all five from the player's final
// bid plus a quarter and sends the player to the pawn shop. One per gameplay scene.
class ItemPricingManager : public engine::Component {
public:
    static ItemPricingManager* instance();

    std::vector<engine::Ref<MyStoreItem>> matchedItems;
    int32_t sellingPrice = 0;
    std::vector<engine::ObjRef> itemList;  // item objects in the truck, in loading order

    void MatchItemsByID(int CurrentItem);
    void AssignRandomPricesToMatchedItems();
    void objectiveParentFalse();
    void ClearList();
    // Removes the first loaded item with that id from the list and destroys it; false
    // when there is none.
    bool destroyLoadedItem(int32_t id);

    void awake() override;
    void start() override;
    void onDestroy() override;

    static void reflect(engine::TypeBuilder<ItemPricingManager>& b);

private:
    void allLoaded();
    int32_t matchedCount() const { return static_cast<int32_t>(matchedItems.size()); }
    // The amount shared out: the player's proposal in the running auction (0 without one).
    static float finalBid();
    // Where the other Parts' objects are reached; kept apart so the rules above read
    // without them.
    static void truckReadyToDrive(engine::GameObject* truck);
    static void showPawnShopParking();
};

}  // namespace game

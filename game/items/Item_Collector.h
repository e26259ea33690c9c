#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class ItemSellManager;
class MyStoreItem;
class Store_Item;

// On the player character: looks straight ahead every frame for a collectable item (to
// outline it and offer Collect) and, with an item in hand, for a loading place of the
// truck (to offer Drop). It is empty-handed or holds exactly one item; every refused
// action is a warning in the log and leaves that state as it was.
class Item_Collector : public engine::Component {
public:
    static Item_Collector* instance();

    float detectionRange = 10.0f;
    engine::ObjRef rayOrigin;
    int32_t pickableLayer = 0;  // layer mask
    int32_t dropLayer = 0;      // layer mask
    engine::Ref<engine::Button> collectButton;
    engine::Ref<engine::Button> sellBtn;
    engine::Ref<engine::Button> dropButton;
    engine::ObjRef storeParent;
    std::string itemTemplate;
    engine::ObjRef handSlot;
    engine::Ref<engine::Text> collectPopupText;
    engine::ObjRef collectPopupTextBG;
    float popupDuration = 2.0f;
    engine::Ref<ItemSellManager> itemSellManager;
    std::vector<engine::Ref<Store_Item>> collectedItems;
    int32_t CurrentItem = 0;
    engine::Ref<engine::AudioSource> PickSound;
    engine::Ref<engine::AudioSource> DropSound;
    std::vector<engine::Ref<MyStoreItem>> matchedItems;

    void start() override;
    void update() override;
    void onDestroy() override;

    void CollectItem();
    void DropItem();
    void ShowCollectPopup(const std::string& message);
    void HideCollectPopup();
    void Voice();
    void PlayOutro();
    void EnableOutline(engine::GameObject* obj);
    void DisableOutline(engine::GameObject* obj);
    void DetectPickableItem();
    void DetectDropTarget();

    engine::ObjRef heldItem() const { return heldItemInstance; }
    engine::ObjRef detectedItem() const { return currentDetectedItem; }
    engine::ObjRef dropTarget() const { return lastDropTarget; }

    static void reflect(engine::TypeBuilder<Item_Collector>& b);

private:
    void highlight(engine::GameObject* obj);
    // The first collider on the look-ahead ray on `mask` layers, as its object.
    engine::GameObject* castAhead(int32_t mask) const;
    // What a hit on the drop ray loads into: the cargo holder when a truck's body was hit,
    // otherwise the hit object itself.
    static engine::GameObject* loadingPlaceOf(engine::GameObject* hit);
    // The carrying and the normal animation sets of the character.
    static void switchToCarrying(bool carrying);

    engine::ObjRef currentDetectedItem;
    engine::ObjRef heldItemInstance;
    engine::ObjRef lastDropTarget;
    engine::ObjRef lastHighlightedItem;
    engine::ObjRef shownPicture_;
};

}  // namespace game

#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

// The names of the items on timed online sale, kept in the settings store so a sale
// outlives the app. One manager lives for the whole run and survives scene loads; a
// copy that arrives with a reloaded scene removes itself, so the list has one owner.
class ItemSellManager : public engine::Component {
public:
    static ItemSellManager* Instance();

    void awake() override;
    void onDestroy() override;

    void RegisterItemForSelling(const std::string& name);
    // Also forgets the sale's stored start and duration.
    void RemoveSoldItem(const std::string& name);
    bool IsItemSelling(const std::string& name) const;
    std::vector<std::string> GetSellingItems() const { return sellingItems; }

    static void reflect(engine::TypeBuilder<ItemSellManager>& b);

private:
    void load();
    void save() const;
    int32_t sellingCount() const { return static_cast<int32_t>(sellingItems.size()); }
    bool published_ = false;
    std::vector<std::string> sellingItems;
};

}  // namespace game

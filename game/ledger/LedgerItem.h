#pragma once

#include <cstdint>
#include <string>

#include "engine/core/TypeDesc.h"

namespace game {

// One thing a mission brought home: what it was worth when priced, and how it went.
struct LedgerItem {
    std::string name;
    int32_t price = 0;     // its market value when priced; a vehicle's is what was bid for it
    std::string soldAt;    // "counter", "online", "delivered" (a vehicle parked), "" while unsold
    int32_t soldFor = 0;   // cash the sale paid; 0 while unsold

    bool sold() const { return !soldAt.empty(); }
    int32_t gain() const { return soldFor - price; }

    static void reflect(engine::RecordBuilder<LedgerItem>& r) {
        r.field("name", &LedgerItem::name)
            .field("price", &LedgerItem::price)
            .field("soldAt", &LedgerItem::soldAt)
            .field("soldFor", &LedgerItem::soldFor);
    }
};

}  // namespace game

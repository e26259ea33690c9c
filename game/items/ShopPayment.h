#pragma once

#include <cstdint>
#include <string>

#include "game/ledger/SaleChannel.h"

namespace game {

// Pays a sale's takings into the wallet and notes the sale in the ledger's mission under
// way. A balance near the top of the cash range stays at the top rather than wrapping
// round to a debt.
struct ShopPayment {
    static void pay(int32_t amount, const std::string& item, SaleChannel channel);
};

}  // namespace game

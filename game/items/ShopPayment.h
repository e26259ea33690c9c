#pragma once

#include <cstdint>

namespace game {

// Adds a sale's takings to the wallet. A balance near the top of the cash range stays at
// the top rather than wrapping round to a debt.
struct ShopPayment {
    static void pay(int32_t amount);
};

}  // namespace game

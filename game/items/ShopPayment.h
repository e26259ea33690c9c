#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/ledger/SaleChannel.h"

namespace game {

// Adds a sale's takings to the wallet and notes the sale in the ledger's mission under way.
// A balance near the top of the cash range stays at the top rather than wrapping round to
// a debt.
//
// A timed sale pays 3 s after it ends, so the coin burst plays first. Its record must not
// go before its money is safe: the end of the sale stores the payment as owed in the same
// step that deletes the record, the payment clears it in the same step that adds the
// cash, and whatever is still owed when the app starts (a crash, a kill or a power cut in
// those 3 s) is paid then.
struct ShopPayment {
    static void pay(int32_t amount, const std::string& item, SaleChannel channel);
    // Ends the stored timed sale of `itemName` and owes its `amount`, in one step.
    static void endTimedSale(std::string_view itemName, int32_t amount);
    // Pays `amount` of what is owed: the online sale of `item`, or (no item) what earlier
    // runs owed, which belongs to no mission.
    static void payOwed(int32_t amount, const std::string& item = {});
    // Pays everything still owed; once per start of the app.
    static void payAllOwed();
};

}  // namespace game

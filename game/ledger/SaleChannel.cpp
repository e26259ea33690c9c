/*
 * Turns a sale channel into the text kept in an item's soldAt, with "counter" for a value outside
 * the enumeration.
 */
#include "game/ledger/SaleChannel.h"

namespace game {

std::string_view channelName(SaleChannel channel) {
    switch (channel) {
        case SaleChannel::Counter: return "counter";
        case SaleChannel::Online: return "online";
        case SaleChannel::Delivered: return "delivered";
    }
    return "counter";
}

}  // namespace game

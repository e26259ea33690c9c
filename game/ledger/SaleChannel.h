#pragma once

#include <string_view>

namespace game {

// How an item left the player's hands for cash.
enum class SaleChannel {
    Counter,    // sold to the shopkeeper at once
    Online,     // sold through the timed online listing
    Delivered,  // a won vehicle parked at its spot
};

// The name a record stores: "counter", "online", "delivered".
std::string_view channelName(SaleChannel channel);

}  // namespace game

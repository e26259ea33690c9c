#pragma once

#include <cstdint>
#include <string>

namespace game {

// A whole amount in English words, as the auctioneer reads a bid aloud: "and" before the
// last tens-and-units group, no word above thousand (a million reads "one thousand
// thousand"). Negative amounts read "minus …".
std::string NumberToWords(int64_t n);

// The whole-number part of a bid, as it is spoken and charged: the fraction is dropped
// toward zero. Not-a-number reads as 0 and amounts beyond 64 bits are held at the limit,
// so a wild value can never make the conversion undefined.
int64_t WholePartOfBid(float bid);

}  // namespace game

#pragma once

#include <string>

namespace game {

// How the auction writes its numbers on screen.
class BidFormat {
public:
    // "$" and the amount in general format: no thousands separator, whole amounts
    // without decimals ($1250), fractions as needed ($250.5).
    static std::string money(float amount);
    // The amount alone, in the same format.
    static std::string number(float amount);
    // At least two digits: 1 → "01".
    static std::string twoDigits(int value);
    // Remaining seconds rounded up: 7.2 → "8 sec"; never below "0 sec".
    static std::string seconds(float remaining);

    // An amount read out by a voice: said as its words with the dollar sign after them
    // ("two hundred$ one"), which the voice reads as it likes; captioned with the word
    // ("two hundred dollars, one"), as a player reads an amount.
    struct Spoken {
        std::string said;
        std::string caption;
    };
    // `words` is the amount in words; `after`, when given, follows it as a call does.
    static Spoken spoken(const std::string& words, const std::string& after = {});
};

}  // namespace game

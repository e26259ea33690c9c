#pragma once

#include <cmath>
#include <cstdio>
#include <string>

namespace game::hud {

// "90%" for 90, "85.5%" for 85.5: a whole value shows without a fraction.
inline std::string percent(float value) {
    char buf[32];
    if (std::floor(value) == value) {
        std::snprintf(buf, sizeof buf, "%d%%", static_cast<int>(value));
    } else {
        std::snprintf(buf, sizeof buf, "%g%%", static_cast<double>(value));
    }
    return buf;
}

// At least two digits: 5 shows as 05, 12 as 12, -3 as -3.
inline std::string twoDigits(int value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, value < 0 ? "%d" : "%02d", value);
    return buf;
}

// A boost counter label: its charges, or "AD" when there are none left.
inline std::string counter(int charges) { return charges <= 0 ? "AD" : twoDigits(charges); }

}  // namespace game::hud

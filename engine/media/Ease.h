#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/TypeDesc.h"

namespace engine {

// Easing curves for tweens and procedural motion. Each maps progress 0..1 to an eased
// 0..1 (the Back curves overshoot on the way). The names match what scene files write.
enum class Ease : int32_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Eased value of progress `t`; t is clamped to 0..1 first, so every curve starts at
// exactly 0 and ends at exactly 1.
float applyEase(Ease ease, float t);

template <>
struct EnumNames<Ease> {
    static std::vector<std::string> names();
};

}  // namespace engine

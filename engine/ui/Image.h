#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/TypeDesc.h"

namespace engine {

// A coloured picture, optionally drawn only partly (a progress bar, a radial timer).
// `sprite` names what it shows (see SpriteRegistry): a built-in shape such as
// "Rounded" or "Coin", or a model's picture; `color` tints it.
class Image : public Component {
public:
    enum class FillMethod : int32_t { None, Horizontal, Vertical, Radial360 };

    Color color{1.0f};
    std::string sprite;  // empty draws a plain rectangle
    FillMethod fillMethod = FillMethod::None;
    bool raycastTarget = true;

    float fillAmount() const { return fillAmount_; }
    // Kept in [0, 1]; NaN (a ratio over a zero length) reads as empty.
    void setFillAmount(float amount);

    static void reflect(TypeBuilder<Image>& b);

private:
    float fillAmount_ = 1.0f;
};

template <>
struct EnumNames<Image::FillMethod> {
    static std::vector<std::string> names() { return {"None", "Horizontal", "Vertical", "Radial360"}; }
};

}  // namespace engine

/*
 * Keeps an image's fill fraction within range and registers its settings for reflection.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

// NaN is tested first because std::clamp would not bring it into the range.
void Image::setFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

void Image::reflect(TypeBuilder<Image>& b) {
    b.field("color", &Image::color)
        .field("sprite", &Image::sprite)
        .property("fillAmount", &Image::fillAmount, &Image::setFillAmount)
        .field("fillMethod", &Image::fillMethod)
        .field("raycastTarget", &Image::raycastTarget)
        .op("SetFillAmount", &Image::setFillAmount);
}

}  // namespace engine

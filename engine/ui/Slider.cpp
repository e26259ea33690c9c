/*
 * Keeps a bounded value valid by passing it through fitted() whenever the value, a bound or the
 * wholeness setting changes; only setValue(), which drag() also uses, notifies handlers.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::fitted(float v) const {
    const float lo = std::min(min_, max_);
    const float hi = std::max(min_, max_);
    if (std::isnan(v)) v = lo;
    // With bounds 0.5 and 2.5, a value of 2.6 rounds to 3 and ends at 2.5.
    if (whole_) v = std::round(v);
    // Clamped after rounding, so fractional bounds win over wholeness.
    return std::clamp(v, lo, hi);
}

void Slider::setValue(float v) {
    const float next = fitted(v);
    // Compares the fitted value, so dragging further past a bound stays silent.
    if (next == value_) return;
    value_ = next;
    onValueChanged.invoke(gameObject(), value_);
}

void Slider::setValueWithoutNotify(float v) { value_ = fitted(v); }

bool Slider::drag(float v) {
    if (!isUsable()) return false;
    setValue(v);
    return true;
}

void Slider::setMinValue(float v) {
    if (std::isnan(v)) return;  // a bound of NaN would let every value through
    min_ = v;
    value_ = fitted(value_);
}

void Slider::setMaxValue(float v) {
    if (std::isnan(v)) return;
    max_ = v;
    // Widening the bound again does not bring the old value back: 0.8 cut to 0.5 stays 0.5.
    value_ = fitted(value_);
}

void Slider::setWholeNumbers(bool whole) {
    whole_ = whole;
    value_ = fitted(value_);
}

float Slider::normalizedValue() const {
    // Negative when the bounds are reversed, but the signs cancel: min 10, max 0 and value 7 give
    // -3 / -10 = 0.3.
    const float span = max_ - min_;
    if (span == 0.0f || !std::isfinite(span)) return 0.0f;
    return std::clamp((value_ - min_) / span, 0.0f, 1.0f);
}

void Slider::reflect(TypeBuilder<Slider>& b) {
    b.property("minValue", &Slider::minValue, &Slider::setMinValue)
        .property("maxValue", &Slider::maxValue, &Slider::setMaxValue)
        .property("wholeNumbers", &Slider::wholeNumbers, &Slider::setWholeNumbers)
        .property("value", &Slider::value, &Slider::setValueWithoutNotify)
        .field<bool>("interactable", &Slider::interactable)
        .op("SetValue", &Slider::setValue);
}

}  // namespace engine

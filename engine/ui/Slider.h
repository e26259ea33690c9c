#pragma once

#include "engine/core/Registry.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A value between two bounds. The value is always within the bounds (whichever way
// round they are given) and whole when wholeNumbers is on; NaN reads as the lower bound.
//
// Scene fields set the value quietly, as loading must not run handlers; code and
// bindings use setValue, which tells onValueChanged when the value actually changed.
// Changing a bound or wholeNumbers re-fits the value quietly. Scenes should give the
// bounds before the value, as a value outside the bounds in force is fitted at once.
// A NaN bound is ignored.
class Slider : public Selectable {
public:
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void setValue(float v);
    void setValueWithoutNotify(float v);
    // The player drags it to `v`: refused (false) unless the slider is usable.
    bool drag(float v);

    float minValue() const { return min_; }
    void setMinValue(float v);
    float maxValue() const { return max_; }
    void setMaxValue(float v);
    bool wholeNumbers() const { return whole_; }
    void setWholeNumbers(bool whole);

    // Where the value sits between the bounds, 0 to 1 (0 when the bounds are equal).
    float normalizedValue() const;

    static void reflect(TypeBuilder<Slider>& b);

private:
    float fitted(float v) const;

    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
    bool whole_ = false;
};

}  // namespace engine

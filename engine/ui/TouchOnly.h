#pragma once

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {

// An on-screen control that stands in for keys on a touch screen (the pedals of a
// car): shown while the player plays by touch or mouse, faded out and out of reach
// while they play with the keyboard or a pad, which do the same job. Until any input
// tells, it shows. It works through a CanvasGroup on its object (added when missing),
// so the game still shows and hides the control by its active flag as it always did.
class TouchOnly : public Component {
public:
    bool shown() const { return shown_; }

    void awake() override;
    void update() override;

    static void reflect(TypeBuilder<TouchOnly>& b);

private:
    void apply(bool shown);
    bool shown_ = true;
};

}  // namespace engine

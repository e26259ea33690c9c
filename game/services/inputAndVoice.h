#pragma once

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

// Speaks one line with each narrator voice shortly after its scene starts, so a tester
// hears at once whether both voices work on the device.
class inputAndVoice : public engine::Component {
public:
    void start() override;

    void giveInput();
    void giveInputM();

    static void reflect(engine::TypeBuilder<inputAndVoice>& b);
};

}  // namespace game

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

// A boost zone: a player vehicle driving in gets the nitro for `Boostime` seconds,
// free of charge.
class AutoBoost : public engine::Component {
public:
    float Boostime = 3.0f;

    void onTriggerEnter(engine::Collider& other) override;
    void Normal();

    static void reflect(engine::TypeBuilder<AutoBoost>& b);
};

}  // namespace game

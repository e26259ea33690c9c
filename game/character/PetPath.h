#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/media/Animator.h"

namespace game {

// The stroll of a wandering pet: round a loop of waypoints at walking pace, facing
// where it goes, on game time. Paused, it stands where it is.
class PetPath : public engine::Component {
public:
    std::vector<engine::ObjRef> waypoints;
    float speed = 1.2f;
    engine::Ref<engine::Animator> animator;

    void fixedUpdate() override;

    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }
    bool isPaused() const { return paused_; }

    static void reflect(engine::TypeBuilder<PetPath>& b);

private:
    bool paused_ = false;
    size_t next_ = 0;
};

}  // namespace game

#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {
class Collider;
}

namespace game {

// A wandering pet that can be adopted: its index in the character's pet lists, read
// when the character steps into its zone. While anything is in the zone it stands
// still; when it leaves, the pet strolls on.
class DogId : public engine::Component {
public:
    static DogId* instance();

    int32_t ID = 0;

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    static void reflect(engine::TypeBuilder<DogId>& b);

private:
    void stroll(bool walking);
};

}  // namespace game

#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {

// Footsteps: each time its object (a child of whoever walks) covers a stride over the
// ground, a step plays once on the object's AudioSource, the clip chosen by the layer
// of what is underfoot and taking turns through that surface's clips, so no two steps
// in a row are the same. In the air, or jumped far in one frame (placed somewhere
// else), it does not step.
class FootstepSounds : public Component {
public:
    struct Surface {
        std::string layer;  // a layer name; "" stands for any other ground
        std::vector<std::string> clips;

        static void reflect(RecordBuilder<Surface>& r);
    };

    std::vector<Surface> surfaces;
    float stride = 0.8f;  // metres from one footfall to the next
    // Layer names the feet look through to the ground: the walker's own body.
    std::vector<std::string> throughLayers;

    void onEnable() override;
    void update() override;

    static void reflect(TypeBuilder<FootstepSounds>& b);

private:
    const Surface* underfoot() const;

    glm::vec3 last_{0.0f};
    bool placed_ = false;
    float walked_ = 0.0f;
    size_t turn_ = 0;
};

}  // namespace engine

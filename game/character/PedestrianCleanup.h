#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/scene3d/MeshRenderer.h"

namespace game {

// Removes its pedestrian once it is more than clearDistance from the player and no
// camera sees its body, and gives its slot back to the spawner.
class PedestrianCleanup : public engine::Component {
public:
    float clearDistance = 50.0f;
    engine::ObjRef myRoot;
    engine::Ref<engine::MeshRenderer> myBody;

    void update() override;

    // Whether any live camera has the body in its view, within its drawing distance.
    bool bodyVisible() const;

    static void reflect(engine::TypeBuilder<PedestrianCleanup>& b);

private:
    bool cleared_ = false;
};

}  // namespace game

#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {
class Animator;
class AudioSource;
class VehicleController;
}  // namespace engine

namespace game {

// The quad bike's rider: kept seated on the quad (ragdoll off, parented, at its seat
// pose) and animated from the quad's speed, steering, ground contact and reverse gear,
// with hands and feet pinned to the handlebars and footrests while IK is on.
class QuadBikeDriver : public engine::Component {
public:
    struct IKPointSet {
        engine::ObjRef rightHand;
        engine::ObjRef leftHand;
        engine::ObjRef rightFoot;
        engine::ObjRef leftFoot;
        static void reflect(engine::RecordBuilder<IKPointSet>& r) {
            r.field("rightHand", &IKPointSet::rightHand)
                .field("leftHand", &IKPointSet::leftHand)
                .field("rightFoot", &IKPointSet::rightFoot)
                .field("leftFoot", &IKPointSet::leftFoot);
        }
    };

    engine::ObjRef player;
    engine::ObjRef myBike;
    engine::ObjRef eventPoint;
    engine::Ref<engine::AudioSource> crashSound;
    engine::Ref<engine::VehicleController> carController;
    bool ikActive = false;
    float RestTime = 5.0f;
    IKPointSet IKPoints;
    float speed = 0.0f;
    float steer = 0.0f;
    bool grounded = true;
    bool isReversing = false;
    bool crashed = false;

    static constexpr float kRecoveryForce = 10000.0f;

    void awake() override;
    void update() override;

    static void reflect(engine::TypeBuilder<QuadBikeDriver>& b);

private:
    void seatRider();
    void applyIk(engine::Animator& anim) const;

    engine::Ref<engine::Animator> animator_;
    glm::vec3 seatPosition_{0.0f};
    glm::quat seatRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    float recoveryTimer_ = 0.0f;
    float groundedTime_ = 0.0f;
};

}  // namespace game

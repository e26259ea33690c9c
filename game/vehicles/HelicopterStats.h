#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// The helicopter's health. A crash counts only while flying high (above 50 m of
// effective height) and only once until the helicopter next leaves a trigger zone, so a
// long scrape along a roof costs one hit, not one per physics step.
class HelicopterStats : public engine::Component {
public:
    static HelicopterStats* instancce();

    engine::ObjRef BlueEnterZone;
    engine::ObjRef GetOutPosition;
    engine::ObjRef HeliTrans;
    engine::Ref<engine::Image> HeliHealth;
    engine::Ref<engine::Text> HeliHealthPer;
    float HeliCurrentHealth = 100.0f;

    static constexpr float kDamageHeight = 50.0f;
    static constexpr float kHitCost = 10.0f;

    // Only a crash high up counts; one at exactly the damage height does not.
    static bool highEnoughToHurt(float effectiveHeight) { return effectiveHeight > kDamageHeight; }
    bool damageArmed() const { return OneTime; }
    // Health bar and percentage label from HeliCurrentHealth.
    void ShowHealth();
    void GotHit();

    void awake() override;
    void start() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void onTriggerExit(engine::Collider& other) override;

    static void reflect(engine::TypeBuilder<HelicopterStats>& b);

private:
    bool OneTime = true;
};

}  // namespace game

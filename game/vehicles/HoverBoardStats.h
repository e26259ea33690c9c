#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
class MeshRenderer;
}  // namespace engine

namespace game {

class OV_GameController;

// The hoverboard's condition, a trimmed copy of the trucks' one. The board is light
// and cannot be wrecked: it takes no damage and earns no near-miss coins, so there is
// never a repair offer for it. It still voices its crashes and shoves traffic cars
// aside. The town's zones react to the board only while someone rides it, and at the
// pawn shop and the vehicle parking the rider steps off through the board's own exit
// (the board is not a vehicle a mission can deliver, so parking it completes nothing).
class HoverBoardStats : public engine::Component {
public:
    static HoverBoardStats* Instance();

    int32_t Car_Id = 0;
    engine::ObjRef GetOutPosition;
    engine::ObjRef getOutPos1;
    engine::ObjRef getOutPos2;
    engine::ObjRef TruckSound;
    engine::ObjRef TPSEnterZone;
    engine::ObjRef sp;
    int32_t TruckHealth = 100;
    int32_t TruckFuel = 100;
    float timeout = 3.0f;
    bool OnetimeFill = false;
    float impactForce = 500.0f;
    engine::ObjRef RampSpawnPosition;
    engine::ObjRef Driver;
    std::vector<engine::ObjRef> TankChain;
    std::vector<engine::ObjRef> TankWheel;
    float chainScrollSpeed = 0.05f;

    bool canReceiveDamage() const { return canRecieveDamage; }
    bool soundPlaying() const { return isSoundPlaying; }
    // Whether the player rides this board now.
    bool ridden() const;

    void awake() override;
    void start() override;
    void update() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    void GotHit();
    void ResetCar();
    void TimeS();
    void TruckHealthAndFuel();
    engine::Routine ResetSoundFlag(engine::AudioSource* sound);
    void objectiveParentFalse();
    void GiftCoinsFalse();

    static void reflect(engine::TypeBuilder<HoverBoardStats>& b);

private:
    void pushTraffic(const engine::Collision& collision) const;
    void playCollisionSound(OV_GameController& gc);
    void stepOff(OV_GameController* gc) const;

    bool canRecieveDamage = true;
    float timer = 3.0f;
    std::vector<engine::Ref<engine::MeshRenderer>> tankMaterials;
    float chainOffset = 0.0f;
    bool isSoundPlaying = false;
    int32_t RandomNumberSound = 0;
    double soundEnds_ = 0.0;
};

}  // namespace game

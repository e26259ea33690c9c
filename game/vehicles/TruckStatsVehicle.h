#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
class Collider;
class MeshRenderer;
class VehicleController;
class VehicleFuelTank;
}  // namespace engine

namespace game {

class OV_GameController;

// The condition of one four-wheel player vehicle (trucks, cars, the tank, quad bikes):
// health, the fuel display, damage from hard contacts with a cooldown, collision and
// near-miss sounds, the near-miss reward, the truck minimap's zoom, the tank's tracks,
// brake lights and the reactions to the town's marked zones.
//
// The per-frame part runs only while the player drives this vehicle (the controller
// enables the component on entering and disables it on leaving); contacts and zones
// are heard in both states. Health lives in memory only and starts at 100.
class TruckStatsVehicle : public engine::Component {
public:
    // The condition component that started most recently, or null; cleared when that
    // component is destroyed.
    static TruckStatsVehicle* Instance();

    int32_t Car_Id = 0;
    engine::Ref<engine::MeshRenderer> myBody;  // its object's renderers, in order, are the material list
    int32_t BrakLightIndex = 0;
    engine::ObjRef getOutPos;
    engine::ObjRef getOutPos1;
    engine::ObjRef getOutPos2;
    float Distance = 8.0f;
    float Height = 2.5f;
    float Pitch = 7.0f;
    engine::Ref<engine::VehicleController> Player;
    engine::Ref<engine::VehicleFuelTank> Fuel;
    engine::ObjRef TruckSound;
    engine::ObjRef TPSEnterZone;
    engine::ObjRef sp;
    int32_t TruckHealth = 100;
    int32_t TruckFuel = 100;
    float timeout = 3.0f;
    bool OnetimeFill = false;
    engine::ObjRef ItemsInTruck;
    float impactForce = 500.0f;
    engine::ObjRef RampSpawnPosition;
    engine::ObjRef Driver;
    std::vector<engine::ObjRef> TankChain;
    std::vector<engine::ObjRef> TankWheel;
    float chainScrollSpeed = 0.05f;

    void start() override;
    void fixedUpdate() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    void ResetCar();
    void OnBrakeDown();
    void OnBrakeUp();
    void TruckHealthAndFuel();
    void FuelUpdateText();
    void FuelUpdateImage();
    void GotHit();
    engine::Routine ResetSoundFlag(engine::AudioSource* sound);
    void objectiveParentFalse();
    void GiftCoinsFalse();
    void TimeS();

    // The active vehicle's speed as contacts judge it: during a physics step's contact
    // callbacks, the speed it had before that step (the step itself has already stopped
    // a truck that hit a wall), otherwise its speed now.
    float speedAtContact() const;

    bool canReceiveDamage() const { return canRecieveDamage; }
    bool soundPlaying() const { return isSoundPlaying; }
    int32_t lastSound() const { return RandomNumberSound; }
    float trackOffset() const { return chainOffset; }

    static void reflect(engine::TypeBuilder<TruckStatsVehicle>& b);

private:
    // Zone reactions, split out of the trigger callbacks.
    void enterZone(engine::GameObject& zone, OV_GameController* controller);
    void exitZone(engine::GameObject& zone, OV_GameController* controller);
    // What the ledger calls this vehicle when it is delivered.
    std::string ledgerName(const OV_GameController* controller) const;
    void nearMiss(engine::GameObject& zone, OV_GameController* controller);
    // Plays one of the first `count` sounds of `sounds`, never the one played last.
    void playPicked(const std::vector<engine::Ref<engine::AudioSource>>& sounds, int32_t count);
    void pushTraffic(const engine::Collision& collision) const;
    void showFuel(const engine::VehicleFuelTank& tank, OV_GameController* controller);
    void zoomMinimap(float speed, OV_GameController* controller) const;
    void runTracks();
    void setBrakeLight(const engine::Color& emission) const;
    // Whether this vehicle is the one the player drives or stands at: contacts of a
    // parked vehicle never count against it.
    bool isActiveVehicle() const;
    // Counts overlaps per zone collider, so a vehicle whose body and boarding zone both
    // touch a zone reacts once on arriving and once on leaving.
    bool addOverlap(engine::Collider& zone);
    bool removeOverlap(engine::Collider& zone);

    bool canRecieveDamage = true;
    float timer = 3.0f;
    std::vector<engine::Ref<engine::MeshRenderer>> tankMaterials;
    float chainOffset = 0.0f;
    float targetFOV = 100.0f;
    bool isSoundPlaying = false;
    int32_t RandomNumberSound = 0;
    double soundEnds_ = 0.0;  // game time when the playing sound ends
    float stepSpeed_ = 0.0f;  // the active vehicle's speed before the current physics step
    bool inStep_ = false;     // between a physics step and the frame's update
    std::vector<std::pair<engine::Ref<engine::Collider>, int>> overlaps_;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "game/vehicles/HelicopterStats.h"
#include "game/vehicles/HoverBoardStats.h"
#include "game/vehicles/TruckStatsVehicle.h"
#include "game/vehicles/bikeHandler.h"

namespace engine {
class Collider;
class Text;
}  // namespace engine

namespace game {

class AdsManager;

// The game's side of the walking character: it notices which vehicle's boarding zone
// (or which wandering pet) the character stands at, keeps a reference to it for the
// gameplay controller and shows the matching enter button, and stops pedestrians that
// walk into the character until they are clear of it again.
class CharactorController : public engine::Component {
public:
    // Published at start, cleared when that component is destroyed.
    static CharactorController* instance();

    engine::ObjRef EnterBtn;
    engine::Ref<TruckStatsVehicle> VehicleOutPose;
    engine::Ref<HoverBoardStats> HoverboardOutPose;
    engine::ObjRef ChangePetBtn;
    engine::Ref<bikeHandler> OutPosOfBike;
    engine::ObjRef MoterCycleEnterBtn;
    engine::ObjRef HelicopterEnterBtn;
    engine::ObjRef HoverdBoardEnterBtn;
    engine::Ref<HelicopterStats> OutPosOfHeli;

    // The pets, index 0 the dog and 1 the penguin; their handling lives with the dog.
    std::vector<engine::Ref<engine::Text>> BallThroughText;
    std::vector<engine::ObjRef> Pets;
    std::vector<engine::ObjRef> DemoPets;
    std::vector<engine::ObjRef> Pets_btn;
    std::vector<engine::ObjRef> Pets_Wait_Image;
    engine::ObjRef PetName;
    engine::Ref<engine::Text> _Name;
    std::vector<std::string> PetsNames;
    int32_t petid = 0;
    int32_t L = 0;
    engine::ObjRef MobilePhone;

    void start() override;
    void onDestroy() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    void DisableAllEnterButtons();
    AdsManager* adsManager() const;

    static void reflect(engine::TypeBuilder<CharactorController>& b);

private:
    static void show(const engine::ObjRef& button, bool shown);

    engine::Ref<AdsManager> Handler;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

namespace game {

// The in-game phone: its vehicle list summons a vehicle in front of the character
// after a rewarded video and puts the player straight into it. The mode decides what
// may be summoned (career: the truck only; open world: everything). A vehicle is only
// summoned onto a clear spot, and only one summoned vehicle exists at a time.
class PhoneController : public engine::Component {
public:
    static PhoneController* instance();

    engine::ObjRef mainScreen;
    engine::ObjRef MainMenuPhone;
    engine::ObjRef CarPanel;
    engine::ObjRef PetPanel;
    engine::ObjRef QuadBikePanel;
    engine::ObjRef ChangePostion;
    engine::ObjRef ChanPosInOffPan;
    engine::ObjRef MsgForMode2;
    std::vector<std::string> products;  // vehicle templates by index
    engine::ObjRef transformToInstantiateProduct;
    engine::ObjRef realPlayer;

    engine::Ref<engine::Text> openedWindowsText;
    engine::Ref<engine::Text> processingText;
    engine::Ref<engine::Text> numText;
    engine::Ref<engine::Text> timerText;
    engine::ObjRef processingScreen;
    engine::ObjRef errorScreen;
    engine::ObjRef congratScreen;
    engine::ObjRef BikePanel;
    int32_t count = 0;
    int32_t groundLayer = 0;
    int32_t waterLayer = 0;
    int32_t houseLayer = 0;

    static constexpr float kClearDistance = 3.0f;

    // The analytics event of a summoned index ("" outside the list).
    static std::string summonEvent(int index);
    // Whether the mode in force allows summoning this index.
    static bool allowedInMode(int mode, int index);

    void CarClicked(int num);
    void CallSingleCarOrBike();
    bool CanSpawnHere() const;
    engine::Routine Position();
    void cALL();
    void CreateHeli();
    void CreateNow();
    void DestroyAllExceptLastActive();
    void DisableWannaWatch();
    void MsgFalse();

    int chosenIndex() const { return tempInt; }
    int summonedCount() const;
    engine::GameObject* lastSummoned() const;

    void awake() override;

    static void reflect(engine::TypeBuilder<PhoneController>& b);

private:
    int32_t tempInt = 0;
    std::vector<engine::ObjRef> instantiatedTrucks;
};

}  // namespace game

#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

class AdsManager;

// The lake. Whatever falls in is caught: a four-wheel vehicle goes back to the nearest
// respawn point (in a mission the level fails through its timer instead of a defeat
// screen), the walking character, the helicopter, the motorbike and the hoverboard go
// to `spawnPoint`. A parked vehicle that is pushed in only comes back to the nearest
// respawn point: that is no defeat of the player's, and the driven vehicle stays where
// it is. `Onetime` keeps a second splash from stacking a second defeat timer.
class waterFail : public engine::Component {
public:
    bool Onetime = false;
    engine::ObjRef spawnPoint;
    engine::ObjRef Defeat_panel;

    // The respawn point nearest to `from` (the first of equally near ones), or null.
    static engine::GameObject* nearest(const std::vector<engine::ObjRef>& points, const glm::vec3& from);

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;

    void RespawnCar();
    void WastedDeActivate();
    void DefeatAd();
    void CharactorRespan();
    void AuctionHouseOff();

    static void reflect(engine::TypeBuilder<waterFail>& b);

private:
    void showDefeat();
    // Puts a vehicle at the respawn point nearest to it; false when there is none.
    bool returnToShore(engine::GameObject* car) const;
    void sendToSpawn(engine::GameObject* what);
    void armRespawnAd(const char* operation);
    void showInterstitial();

    engine::Ref<AdsManager> Handler;
};

}  // namespace game

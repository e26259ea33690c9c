#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class AdsManager;

// The mission loop of the gameplay scene: the auction-house countdown that brings up
// the offer, the start of a mission for 100 cash (one of fifteen layouts placed under
// MissionParents), the restart of the same layout without a fee, and the way back from
// the offer. While a mission is under way (IsMission) the countdown stands still.
//
// One per gameplay scene, published through instance() from awake until destruction.
class OV_Mission : public engine::Component {
public:
    static OV_Mission* instance();

    static constexpr int32_t kStartFee = 100;
    static constexpr float kMissionSeconds = 600.0f;

    std::vector<std::string> MissionsTemplate;  // template names, indexed 0 to 14
    engine::ObjRef MissionParents;
    engine::ObjRef CurrentLevelClone;
    engine::ObjRef CoinsMinus;

private:
    int32_t randomMisiion = 0;

public:
    bool SpinTimerIsRuning = true;
    float SpinTimeRemaining = 45.0f;
    bool IsMission = false;
    engine::Ref<engine::Text> SpinTimeTxt;
    // The countdown's panel: up only while the countdown runs towards an offer, so a
    // frozen or meaningless time never stands on the screen during a mission.
    engine::ObjRef SpinTimerPanel;
    engine::Ref<engine::Button> AuctionModeBtn;
    engine::ObjRef TruckParkForPawanShop;

private:
    engine::Ref<AdsManager> Handler;

public:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void MissionsInstantiate();
    void RestartSameMission();
    void RestartSameMissionAfterAd();
    void BackFromAuction();
    void MissionTimerOnPanel();
    void MissionTimerOffPanel();
    void Timmer();
    void DisplayTime(float timeToDisplay);

    // The countdown text for a number of seconds left: "mm:ss:hh" of (value + 1).
    static std::string FormatCountdown(float timeToDisplay);
    // The remote interval (text) read as seconds: 60 without an ad manager; an empty,
    // non-numeric or non-finite text also gives 60, and a negative one 0, so the
    // countdown always runs and always ends.
    static float IntervalSeconds(const AdsManager* ads);

    int32_t lastDrawnLayout() const { return randomMisiion; }

    static void reflect(engine::TypeBuilder<OV_Mission>& b);

private:
    // Timed steps of a start; invoked by name so they run on game time.
    void TakeStartFee();
    void AuctionModeBtnOn();
    void LowCashTextAuctionOff();

    // Places a copy of the stored layout and points the route at its auction place.
    engine::GameObject* placeStoredLayout();
    void openOffer();
};

}  // namespace game

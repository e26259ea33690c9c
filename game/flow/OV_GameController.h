#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "engine/vehicles/VehicleCamera.h"
#include "engine/world/minimap/MinimapCamera.h"
#include "engine/world/minimap/MinimapRoute.h"
#include "engine/world/traffic/TrafficSpawner.h"
#include "game/flow/Game_Dialogues.h"
#include "game/flow/Level_Data.h"
#include "game/flow/Scenes.h"

namespace engine {
class VehicleController;
}

namespace game {

class AdsManager;

// The hub of the gameplay scene: it holds nearly every panel, label, camera and player
// object of the scene, runs the level cycle (countdown, completion, failure, revival,
// leaving the scene) and switches the player between walking and the vehicles. The
// class is split by concern over OV_GameController*.cpp; each file says what it owns.
//
// One controller per loaded gameplay scene, published through instance() from awake to
// destruction, so a caller from another scene reads it as empty rather than stale.
class OV_GameController : public engine::Component {
public:
    static OV_GameController* instance();

    Scenes MainMenu = Scenes::OV_MainMenu;
    std::vector<engine::ObjRef> players;  // entry 0 is the mission truck
    // The selection screen's playerID of each entry of `players`, index-paired: an entry is
    // in the town only when its unlock is stored under that id. Entry 0 needs none.
    std::vector<int32_t> playerIDs;
    std::vector<engine::ObjRef> playersOpenWorld;
    int32_t playableLevels = 0;
    std::vector<Level_Data> levels;
    Game_Dialogues Game_Elements;
    engine::UiEvent<> LevelCompleteEvent;
    engine::UiEvent<> LevelFailedEvent;

private:
    int32_t minutes = 0;
    int32_t seconds = 0;
    std::string time;

public:
    bool isTimerEnabled = false;
    bool TimerPaused = false;
    float LevelTime = 0.0f;
    std::vector<engine::ObjRef> ThingsFalseForCutScene;
    engine::ObjRef CutScneParent;
    engine::ObjRef SkipCutSceneBtn;
    engine::ObjRef Environment;

    // Walking and driving views.
    engine::ObjRef RccCanvas;
    engine::ObjRef TankCanvas;
    engine::ObjRef QuadBikeCanvas;
    engine::ObjRef HoverdBoardCanvas;
    engine::ObjRef Rcc_cam;
    engine::ObjRef TPSCharacter;
    engine::ObjRef TpsCam;
    engine::ObjRef TpsCanvas;
    engine::Ref<engine::VehicleCamera> Rcc_Camera;
    engine::ObjRef TruckCam;
    engine::ObjRef TpsCamForHud;
    engine::ObjRef HudNaviSystem;  // parent of the on-screen navigation markers
    bool inCar = false;
    engine::ObjRef CarSpeedExit;
    engine::ObjRef TruckExitBtn;
    engine::ObjRef MiniMap;
    engine::Ref<engine::MinimapCamera> TpsMinimap;
    engine::Ref<engine::MinimapCamera> TruckMiniMap;
    engine::Ref<engine::MinimapCamera> BikeMiniMap;
    engine::Ref<engine::MinimapRoute> Route;
    engine::Ref<engine::TrafficSpawner> TrafficSpawner;

    // Auction places and panels.
    std::vector<engine::ObjRef> BidPointDoors;
    engine::ObjRef TransitionPanel;
    engine::ObjRef AuctionHouse;
    engine::ObjRef PlayerWinPanel;
    engine::ObjRef PlayerLossPanel;

    // Vehicle condition display.
    engine::Ref<engine::Image> HealthImage;
    engine::Ref<engine::Text> HealthText;
    engine::Ref<engine::Image> FuelImage;
    engine::Ref<engine::Text> FuelText;
    std::vector<engine::Ref<engine::Text>> AllVehicleFuelText;
    std::vector<engine::Ref<engine::Image>> AllVehicleFuelImage;
    engine::ObjRef SpeedoMeter;
    engine::ObjRef LastActivePlayerTruck;  // the truck (id 0 to 2) last driven; it carries the won items

    // Auction display.
    engine::Ref<engine::Text> resultText;
    engine::Ref<engine::Text> bidInfoText;
    engine::Ref<engine::Text> bidInfoTextWin;
    engine::Ref<engine::Text> bidInfoTextLossOther1;
    engine::Ref<engine::Text> bidInfoTextLossOther2;
    engine::Ref<engine::Text> bidInfoTextLoss;
    engine::Ref<engine::Text> PlayerbidInfoTextLoss;
    engine::Ref<engine::Text> bidInfoTextLossFemale;
    engine::Ref<engine::Text> highestBidText;
    engine::Ref<engine::Text> currentBidderIndex;
    engine::ObjRef highestBidTextParent;
    engine::ObjRef LowCashText;
    engine::ObjRef LowCashTextAuction;
    engine::ObjRef LowBidPrice;
    engine::Ref<engine::Text> npc1BidText;
    engine::Ref<engine::Text> npc2BidText;
    engine::Ref<engine::Text> npc3BidText;
    engine::ObjRef npcBidTextBG;
    engine::Ref<engine::Text> npcBidderName;  // who made the bid in the bubble; empty for the player's own
    engine::ObjRef timerContainer;
    engine::Ref<engine::Slider> SlidertimerBar;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Text> UserBid;
    engine::ObjRef AuctionBtn;
    bool inAuction = false;  // a mission is under way

    engine::Ref<engine::Text> dateText;
    engine::Ref<engine::Text> timeText;

    engine::ObjRef AimToObjects;
    bool CompleteLevelBool = false;  // every item is loaded: selling the last one completes the level
    engine::ObjRef StorEnterPartical;
    std::vector<engine::ObjRef> objectsInTruck;  // cargo holders: slots, each holding items
    engine::Ref<engine::Button> TruckResetBtn;

    engine::ObjRef ObjectiveParent;
    engine::Ref<engine::Text> ObjectiveText;
    engine::Ref<engine::Text> InstructionText;
    engine::ObjRef InstructionPanel;
    std::vector<engine::ObjRef> InstructionImages;  // one per mission stage

    engine::Ref<engine::Image> TruckSpeedBar;
    engine::Ref<engine::Text> TruckSpeedText;  // the speed beside the bar, in km/h

    engine::Ref<engine::AudioSource> ClappingSound;
    engine::Ref<engine::AudioSource> LossSound;

    engine::ObjRef AuctionBackBtn;
    std::vector<engine::ObjRef> RespawnPositions;
    engine::ObjRef FootPathPawanShop;

    engine::Ref<engine::Text> AuctionCount;
    int32_t AuctionCountInt = 0;

    // Index-paired: the character and the truck go to the same entry after a completion.
    std::vector<engine::ObjRef> MissionCompleteTpsTrans;
    std::vector<engine::ObjRef> MissionCompleteVehicleTrans;

    engine::ObjRef MobileBtn;

    std::vector<engine::Ref<engine::AudioSource>> TruckCollisionSound;
    engine::Ref<engine::AudioSource> CashCollectSound;
    engine::ObjRef GiftCoins;
    engine::ObjRef FieldOfViewTrans;

    bool EnterForBiddingBool = false;

private:
    int32_t xp = 0;

public:
    engine::Ref<engine::Text> ShowMsg;
    engine::ObjRef ShowMsgParent;
    std::vector<engine::Ref<engine::AudioSource>> TrafficCrossSounds;
    engine::Ref<engine::Text> userName1;
    engine::Ref<engine::Text> userName2;
    engine::ObjRef OnlineSellBtn;
    std::vector<engine::Ref<engine::AudioSource>> BiddingTimeSounds;
    engine::ObjRef footStepSound;

private:
    engine::Ref<AdsManager> Handler;

public:
    engine::ObjRef trafficExplosion;
    engine::Ref<engine::AudioSource> explosionSound;

    // Boosts and the truck reset.
    engine::Ref<engine::Button> JumpBtn;
    engine::Ref<engine::Button> hoverdBoardJumpBtn;
    engine::Ref<engine::Text> JUMPValue;
    engine::Ref<engine::Text> rampText;
    engine::Ref<engine::Text> NOSValue;
    engine::Ref<engine::Button> RampBtn;
    engine::Ref<engine::Button> NoseBtn;
    std::string RampTemplate;  // template name of the ramp

private:
    int32_t count = 0;  // truck reset presses in this scene

public:
    // Motorbike, helicopter and hoverboard views.
    engine::ObjRef BikeCam;
    engine::ObjRef BikeFollowCamera;
    engine::ObjRef BikeCanvas;
    bool OnBike = false;
    engine::ObjRef CurrentActiveBike;
    engine::ObjRef BikeCamMini;
    engine::ObjRef BikeSpeedExit;
    engine::ObjRef HelicopterCanvas;
    engine::ObjRef HelicopterModel;
    engine::Ref<engine::Slider> HelicopterRaceValue;
    engine::ObjRef HelicopterRotorFan;
    engine::ObjRef HelicopterRotorFanBack;
    engine::ObjRef HelicopterCameraMain;
    engine::ObjRef HoverdBoardCameraMain;
    engine::ObjRef HelicopterCamera;
    engine::ObjRef HoverdBoardCamera;
    bool InHelicopter = false;
    engine::ObjRef HelicopterExitBtn;
    engine::ObjRef HelicopterStartPosition;
    engine::ObjRef HeliMobileController;
    engine::Ref<engine::MinimapCamera> HeliMinimap;
    engine::Ref<engine::MinimapCamera> HoverdBoardMinimap;
    engine::ObjRef HeliExitWarning;

    bool HeliFuelOnetime = false;  // the helicopter fuel panel is open
    engine::ObjRef HeliFuelPanel;
    engine::ObjRef HeliRepairPanel;

    engine::ObjRef CurrentActiveHoverdBoard;
    bool InHoverdBoard = false;

    // --- Engine callbacks (OV_GameControllerStartup.cpp)
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // --- Countdown (OV_GameControllerCountdown.cpp)
    void MissionTimmer();
    void MissionTimmerCancel();
    void GameTimer();

    // --- Completion, rewards, level advance (OV_GameControllerCompletion.cpp)
    void levelCompleted();
    void CompleteMission();
    void AllDoorClose();
    void TruckObjectsDestroy();
    void TPSandVehiclePositionOnComplete();
    void OnMissionInsTruckValue();
    void OnMissionComTruckValue();
    void checkLevelReward();

    // --- Failure, revival, double reward (OV_GameControllerFailure.cpp)
    void doubleRewardBtn();
    void doubleTheReward();
    void NoThanksBtn();
    void RevivalMission();

    // --- Leaving the scene (OV_GameControllerLeave.cpp)
    void NextBtn();
    void restart();
    void mainMenu();

    // --- Pause (OV_GameControllerPause.cpp)
    void gamePause();
    void pause();
    void resume();

    // --- Intro cut scene and rate-us (OV_GameControllerCutScene.cpp)
    void SkipCutScene();
    void RateUsPanelOpen();
    void RateUsPanelOff();
    void openLink(const std::string& link);

    // --- Level start (OV_GameControllerLevelStart.cpp)
    void ActiveLevel();
    void ActivePlayer();
    void activeLevelObjective();
    static void SetPlayerPosition(engine::GameObject* Player, const engine::GameObject* Position);
    // Whether entry `index` of `players` is the player's: the mission truck always is.
    bool playerUnlocked(size_t index) const;
    // The entry of `players` the player starts with: the stored choice when it is there
    // and unlocked, otherwise the mission truck.
    size_t chosenPlayer() const;

    // --- Ads, sounds, instructions and small actions (OV_GameControllerActions.cpp)
    void InstructionImagShow(int ImageNumber);
    void ShowMB();
    void HideMB();
    void ObjHideBaner();
    void ShowIntAd();
    void ResumeBtnBoolAd();
    void playBtnSound();
    void SellStoreOpenBtn();
    void MobileOpenBtn();
    void MobileBackBtn();
    void CashCheck();

    // --- Switching to and from the physics-package vehicles (OV_GameControllerVehicle.cpp)
    void EnterTruck();
    void ExitTruck();
    void EnterAfterAd();
    void ExitAfterAd();
    void SwitchToTruckForMission();
    void DeActiveChar();
    void ActiveChar();
    void OffMesg();
    void LogVehicleEnterEvent();

    // --- Motorbike (OV_GameControllerBike.cpp)
    void EnterInMotorCycle();
    void ExitFromMotorCycle();
    void ExitFromMotorCycleAfterAd();
    void ActiveCharFromBike();
    void OffMesgBike();

    // --- Helicopter (OV_GameControllerHelicopter.cpp)
    void EnterInHelicopter();
    void ExitFromHelicopter();
    void ExitFromHelicopterAfterAd();
    void ActiveCharFromHeli();
    void HeliTransAfterExit();
    void HeliExitTextFalse();

    // --- Hoverboard (OV_GameControllerHoverboard.cpp)
    void EnterInHoverdBoard();
    void ExitFromHoverdBoard();
    void ExitFromHoverdBoardAfterAd();
    void ActiveCharFromHoverBoard();

    // --- Vehicle services and boosts (OV_GameControllerServices.cpp)
    void TrcukFuelPanelOn();
    void TrcukRefillOnAd();
    void TrcukRepairPanelOn();
    void TrcukRepairOnAd();
    void ActiveTruckReset();
    void RestBtnInt();
    void ChangeNosValue();
    void CarJumpValue();
    void CarRapmValue();
    void CarJump();
    void JumpInteractable();
    void GiveReward();
    void RamInstantiate();
    void RampBtnInteractable();
    void GiveRewardRamp();
    void GiveRewardRampBike();
    void hoverdBoardJump();
    void hoverdBoardJumpBtnInteractable();
    void BikeHealthAfterAds();
    void BikeRefuelAfterAds();
    void HeliFuelRefilPanel();
    void HeliRefilOnAdd();
    void HeliRepairPanelTrue();
    void HeliRepairOnAdd();
    // --- end of vehicle services

    // --- Auction house and bidding screen (OV_GameControllerMission.cpp)
    void AuctionHouseTrueBtn();
    void AuctionPanelOff();
    void BackFromAuctionBtn();
    void IncreaseBiddingPrice();
    void DecreaseBiddingPrice();
    void BiddingByUserTps();
    void PickUpItem();
    void objectiveParentFalse();
    void ObjectFalseOnBiddingLoss();
    // --- end of auction house and bidding screen

    // The speed bar of the driven vehicle; every frame while inCar.
    void updateSpeedBar();
    // The mode applied shortly after start-up: career and open world start the
    // auction-house countdown.
    void checkModeStats();
    // The private counters, read-only for scenes, scenario checks and tests.
    int32_t shownMinutes() const { return minutes; }
    int32_t shownSeconds() const { return seconds; }
    int32_t experience() const { return xp; }
    int32_t truckResetCount() const { return count; }
    AdsManager* adsManager() const;

    static void reflect(engine::TypeBuilder<OV_GameController>& b);
    // Operations defined by the vehicle-services and mission files register here.
    static void reflectServices(engine::TypeBuilder<OV_GameController>& b);
    static void reflectMission(engine::TypeBuilder<OV_GameController>& b);

private:
    engine::Routine auctionPanelOffAfterDelay();  // OV_GameControllerMission.cpp
    engine::Routine failureSequence();
    engine::Routine completionDisplay();
    engine::Routine introCutScene();
    void endCutScene();
    // The intro plays over the town; the level's objective waits until it is over.
    bool introRunning_ = false;
    bool objectiveAfterIntro_ = false;
    void revive();
    // The scene is left through the loading screen, whose loader does the switch.
    void loadThroughLoadingScreen(const std::string& sceneName);
    void showCountdown();
    void refreshClock();
};

}  // namespace game

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/autoplay/MissionReport.h"
#include "game/autoplay/PathPilot.h"

namespace game {

// Plays whole missions in the gameplay scene as a player would: it looks at the screen
// (what the game shows), clicks the buttons that are up and holds the movement axes to
// drive the truck and walk the character. After each completed mission it takes turns
// between playing on in the same scene (no extra reward, then the next offer) and going
// on to the next level, so a run crosses both; it survives the scene reloads and reports
// each mission as it ends. Every drive the game guides must show its route: a mission
// whose route is missing from the minimap or the ground ends the run as failed.
class AutoPlayer : public engine::Component {
public:
    int32_t missions = 1;
    // A stage that takes longer than this many game seconds ends the run as failed.
    float stageTimeout = 240.0f;
    std::function<void(int number, const MissionReport&)> onReport;

    bool finished() const { return stage_ == Stage::Done; }
    const std::vector<MissionReport>& reports() const { return reports_; }
    bool allCompleted() const;

    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    enum class Stage {
        WaitForScene, OpenOffer, StartMission, DriveToAuction, Auction, CloseWinPanel, FetchItem, CarryItem,
        BoardTruck, DriveToShop, WalkToCounter, Sell, AwaitCompletion, BoardWonVehicle, DriveWonVehicle,
        ContinueInScene, NextLevel, Done
    };
    static const char* stageName(Stage s);

    void enter(Stage s);
    // Pop-ups that stop play whatever the stage (the rating request): closed as a
    // player closes them. True when a click went to one this frame.
    bool dismissInterruptions();
    void fail(const std::string& why);
    void finishMission();

    // One frame of each stage; each returns the next stage or the same one.
    Stage waitForScene();
    Stage openOffer();
    Stage startMission();
    Stage driveToAuction();
    Stage auction();
    Stage closeWinPanel();
    Stage fetchItem();
    Stage carryItem();
    Stage boardTruck();
    Stage driveToShop();
    Stage walkToCounter();
    Stage sell();
    Stage awaitCompletion();
    Stage boardWonVehicle();
    Stage driveWonVehicle();
    Stage continueInScene();
    Stage nextLevel();

    // Steering helpers: true once there.
    // Follows the minimap route, or heads for `landmark` when the game shows none.
    bool driveRoute(float dt, const engine::GameObject* landmark = nullptr);
    bool walkTo(const glm::vec3& target, float radius);
    // walkTo, by way of the front of the mission garage's doorway while the garage's
    // walls stand in the straight line (the truck waits beside the forecourt).
    bool walkThroughDoorway(const glm::vec3& target, float radius);
    // The same through `doorway`, the place in front of the way in.
    bool walkThroughDoorway(const glm::vec3& target, float radius, const engine::GameObject* doorway);
    // Walks to the vehicle's door and clicks its enter button once it shows: true then.
    bool walkUpToBoard(engine::GameObject* vehicle);
    engine::GameObject* nextItem() const;
    engine::GameObject* cargoHolder() const;
    bool isVehicleMission() const;
    // The route the game shows now, on the minimap and laid on the ground.
    bool routeShown() const;
    // Fails the run when the drive that began with this stage has shown no route.
    bool missingRoute(const char* to);

    Stage stage_ = Stage::WaitForScene;
    float stageTime_ = 0.0f;
    float missionStart_ = 0.0f;
    float pressCooldown_ = 0.0f;
    float traceFor_ = 0.0f;
    int32_t cashBefore_ = 0;
    int32_t ledgerBefore_ = 0;  // missions in the ledger before this one started
    bool soldOnline_ = false;
    float lastOwnBid_ = -1.0f;
    bool steppingBack_ = false;
    bool throughDoorway_ = false;  // the walk of this stage has reached the front of its doorway
    float waitedAtDoor_ = 0.0f;
    const void* scene_ = nullptr;  // the gameplay controller the stages last saw
    std::string nextStart_ = "in the loaded scene";  // how the next mission begins
    MissionReport current_;
    std::vector<MissionReport> reports_;
    std::vector<glm::vec3> routeSeen_;  // the minimap route the drive path was made from
    std::optional<glm::vec3> leaveBy_;  // a place to pass before the route (out of a garage)
    PathPilot drivePilot_{PathPilot::Settings{}};
    PathPilot walkPilot_{PathPilot::Settings{0.2f, 1.2f, 0.0f, 0.0f, 35.0f, 2.5f, 1.6f}};
    engine::ObjRef target_;
};

}  // namespace game

// The stages of one mission as the autoplay plays it, in the order a player goes
// through them. Each looks at what the game shows and answers with clicks and axes.
#include <algorithm>
#include <cmath>
#include <optional>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/flow/StoreKeys.h"
#include "engine/ui/Button.h"
#include "engine/vehicles/VehicleController.h"
#include "engine/world/minimap/MinimapRoute.h"
#include "engine/world/nav/RoadNetwork.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/autoplay/AutoplayControls.h"
#include "game/autoplay/AutoplayScene.h"
#include "game/autoplay/RoadApproach.h"
#include "game/bidding/BiddingManager.h"
#include "game/bidding/BiddingsManager.h"
#include "game/character/CharactorController.h"
#include "game/flow/OV_GameController.h"
#include "game/flow/OV_Mission.h"
#include "game/flow/OV_SaveData.h"
#include "game/items/Item_Collector.h"
#include "game/items/MyStoreItem.h"
#include "game/items/PickableItem.h"
#include "game/items/StoreEnterZone.h"
#include "game/items/StoreItemManager.h"
#include "game/items/Store_Item.h"
#include "game/vehicles/TruckStatsVehicle.h"

namespace game {

using namespace autoplay;

namespace {

constexpr float kPressGap = 0.35f;  // seconds between clicks, as a quick player manages
constexpr int32_t kWelcomeCash = 5000;

bool panelShown(const engine::ObjRef& panel) { return shown(panel.get()); }

bool isUnder(const engine::GameObject* object, const engine::GameObject* root) {
    for (const engine::GameObject* o = object; o; o = o->parent()) {
        if (o == root) return true;
    }
    return false;
}

}  // namespace

bool AutoPlayer::isVehicleMission() const { return keys::isVehicleLayout(current_.layout); }

AutoPlayer::Stage AutoPlayer::waitForScene() {
    OV_GameController* c = gc();
    if (!c || !OV_Mission::instance() || stageTime_ < 1.0f) return Stage::WaitForScene;
    scene_ = c;
    // A new player collects the welcome cash in the main menu before the first mission;
    // the autoplay starts in the town, so it takes that cash here once.
    OV_SaveData& save = OV_SaveData::Instance();
    if (save.Coins() < OV_Mission::kStartFee) save.setCoins(save.Coins() + kWelcomeCash);
    return Stage::OpenOffer;
}

AutoPlayer::Stage AutoPlayer::openOffer() {
    if (panelShown(gc()->AuctionHouse)) return Stage::StartMission;
    if (pressCooldown_ <= 0.0f && click(gc()->AuctionBtn.get())) pressCooldown_ = kPressGap;
    return Stage::OpenOffer;
}

AutoPlayer::Stage AutoPlayer::startMission() {
    OV_Mission* m = OV_Mission::instance();
    if (m->IsMission && m->CurrentLevelClone && gc()->inCar) {
        current_.layout = m->lastDrawnLayout();
        current_.start = nextStart_;
        missionStart_ = engine::Time::time();
        soldOnline_ = false;
        lastOwnBid_ = -1.0f;
        return Stage::DriveToAuction;
    }
    if (pressCooldown_ <= 0.0f && !m->IsMission) {
        cashBefore_ = OV_SaveData::Instance().Coins();
        ledgerBefore_ = MissionLedger::Instance().count();
        if (click(m->AuctionModeBtn.get())) pressCooldown_ = 1.0f;
    }
    return Stage::StartMission;
}

bool AutoPlayer::driveRoute(float dt, const engine::GameObject* landmark) {
    engine::VehicleController* v = drivenVehicle();
    engine::MinimapRoute* route = gc()->Route.get();
    if (!v || !route) return false;
    auto* network = engine::Runtime::current().findObjectOfType<engine::RoadNetwork>();
    // Without a route on the minimap a player heads for the landmark in sight along the
    // streets they know: the same kind of route, worked out from the roads.
    std::vector<glm::vec3> points = route->points();
    if (points.empty() && landmark && shown(landmark) && network) {
        const engine::RoadGraph& g = network->graph();
        const glm::vec3 from = v->transform().position(), to = positionOf(landmark);
        points.push_back(from);
        for (int node : g.shortestPath(g.nearestNode(from), g.nearestNode(to))) points.push_back(g.node(node));
        points.push_back(to);
    }
    if (!points.empty() && (routeSeen_.empty() || points.back() != routeSeen_.back() ||
                            (points.size() != routeSeen_.size() && !route->points().empty()))) {
        routeSeen_ = points;
        std::vector<RoadApproach::Segment> roads;
        if (network) {
            const engine::RoadGraph& g = network->graph();
            for (const engine::RoadGraph::Lane& lane : g.lanes()) roads.emplace_back(g.node(lane.from), g.node(lane.to));
        }
        std::vector<glm::vec3> path = RoadApproach::shape(points, roads);
        if (leaveBy_) path.insert(path.begin(), *leaveBy_);
        drivePilot_.setPath(std::move(path));
    }
    const PathPilot::Pose pose{v->transform().position(), v->forward(), v->speed()};
    const PathPilot::Controls c = drivePilot_.drive(pose, dt);
    // Passed: later routes of this drive start where the vehicle is.
    if (leaveBy_ && !drivePilot_.path().empty() && drivePilot_.target() != *leaveBy_) leaveBy_.reset();
    holdAxes(c.vertical, c.horizontal);
    traceFor_ += dt;
    if (traceFor_ >= 5.0f) {
        // A drive that gets nowhere is read from these lines in the device log.
        traceFor_ = 0.0f;
        const glm::vec3 aim = drivePilot_.path().empty() ? pose.position : drivePilot_.target();
        engine::log::info("autoplay: at ({:.1f}, {:.1f}) heading ({:.2f}, {:.2f}) {:.0f} km/h, aiming at ({:.1f}, {:.1f}), {} route points, axes {:.2f}/{:.2f}",
                          pose.position.x, pose.position.z, pose.forward.x, pose.forward.z, pose.speedKmh, aim.x, aim.z,
                          points.size(), c.vertical, c.horizontal);
    }
    return drivePilot_.arrived(pose.position);
}

bool AutoPlayer::walkTo(const glm::vec3& target, float radius) {
    engine::GameObject* c = character();
    if (!c) return false;
    const glm::vec3 at = c->transform().position();
    const glm::vec2 d(target.x - at.x, target.z - at.z);
    if (std::sqrt(d.x * d.x + d.y * d.y) <= radius) {
        releaseAxes();
        return true;
    }
    if (walkPilot_.path().empty() || walkPilot_.path().back() != target) walkPilot_.setPath({target});
    const PathPilot::Controls k = walkPilot_.walk(PathPilot::Pose{at, cameraForward(), 0.0f});
    holdAxes(k.vertical, k.horizontal);
    traceFor_ += engine::Time::unscaledDeltaTime();
    if (traceFor_ >= 5.0f) {
        traceFor_ = 0.0f;
        const glm::vec3 look = cameraForward();
        engine::log::info("autoplay: walking at ({:.1f}, {:.1f}) to ({:.1f}, {:.1f}), camera ({:.2f}, {:.2f}), axes {:.2f}/{:.2f}",
                          at.x, at.z, target.x, target.z, look.x, look.z, k.vertical, k.horizontal);
    }
    return false;
}

bool AutoPlayer::routeShown() const {
    const engine::MinimapRoute* route = gc()->Route.get();
    // The ground arrows ride on the route's object: hidden with it, they are gone too.
    return route && route->isShowing() && route->pointCount() >= 2 && shown(route->gameObject());
}

bool AutoPlayer::missingRoute(const char* to) {
    // The route is there from the moment the drive begins; a moment's grace covers the
    // frame the game takes to compute it.
    if (routeShown() || stageTime_ < 2.0f) return false;
    fail(std::string("the minimap and the road show no route to ") + to);
    return true;
}

bool AutoPlayer::walkThroughDoorway(const glm::vec3& target, float radius) {
    const OV_Mission* m = OV_Mission::instance();
    const engine::GameObject* layout = m ? m->CurrentLevelClone.get() : nullptr;
    return walkThroughDoorway(target, radius, layout ? layout->find("BidEnterPointTps") : nullptr);
}

bool AutoPlayer::walkThroughDoorway(const glm::vec3& target, float radius, const engine::GameObject* doorway) {
    const engine::GameObject* c = character();
    if (!doorway || !c) return walkTo(target, radius);
    const glm::vec3 waist(0.0f, 1.0f, 0.0f);
    const glm::vec3 at = c->transform().position();
    const glm::vec3 front = positionOf(doorway);
    static const uint32_t walls = engine::Layers::mask({"Default", "BigBuildings"});
    const bool walled = engine::Physics::linecast(at + waist, target + waist, walls, engine::QueryTriggers::Ignore)
                            .has_value();
    const glm::vec2 toFront(front.x - at.x, front.z - at.z);
    // Once in front of the way in, straight on: a door that opens as one comes up to it
    // stands in the line until then.
    if (glm::length(toFront) <= 2.0f) throughDoorway_ = true;
    if (!walled || throughDoorway_) return walkTo(target, radius);
    walkTo(front, 0.8f);
    return false;
}

AutoPlayer::Stage AutoPlayer::driveToAuction() {
    if (gc()->EnterForBiddingBool) return Stage::Auction;
    if (missingRoute("the auction")) return Stage::Done;
    driveRoute(engine::Time::unscaledDeltaTime());
    return Stage::DriveToAuction;
}

namespace {

// What a player reads off the bid panel, from whichever of the two auctions runs.
struct AuctionView {
    float currentBid = 0.0f;
    float offer = 0.0f;  // what the Bid button would bid now
    bool ended = true;
    const char* bid = "";
    const char* raise = "";
};

std::optional<AuctionView> runningAuction() {
    if (const BiddingsManager* bm = BiddingsManager::instance(); bm && bm->isActiveAndEnabled()) {
        return AuctionView{bm->currentBid, bm->currentBidForUser, bm->hasEnded(), "OV_GameController.BiddingByUserTps",
                           "OV_GameController.IncreaseBiddingPrice"};
    }
    if (const BiddingManager* bm = BiddingManager::instance(); bm && bm->isActiveAndEnabled()) {
        return AuctionView{bm->currentBid, bm->currentBidForUser, bm->hasEnded(), "BiddingManager.BiddingByUser",
                           "BiddingManager.IncreaseBid"};
    }
    return std::nullopt;
}

}  // namespace

AutoPlayer::Stage AutoPlayer::auction() {
    if (panelShown(gc()->PlayerWinPanel)) {
        if (BiddingsManager* bm = BiddingsManager::instance()) {
            current_.winningBid = bm->currentBid;
            target_ = bm->CurrentVehicle;
        } else if (const BiddingManager* plain = BiddingManager::instance()) {
            current_.winningBid = plain->currentBid;
        }
        return Stage::CloseWinPanel;
    }
    if (panelShown(gc()->PlayerLossPanel)) {
        fail("lost the auction");
        return Stage::Done;
    }
    const std::optional<AuctionView> a = runningAuction();
    traceFor_ += engine::Time::unscaledDeltaTime();
    if (a && traceFor_ >= 3.0f) {
        traceFor_ = 0.0f;
        engine::log::info("autoplay: auction at ${}, Bid offers ${}, my last bid ${}, ended {}; {}", a->currentBid, a->offer,
                          lastOwnBid_, a->ended, describeScreen());
    }
    // The bid controls are clicked only while shown: clickBoundTo looks at that itself.
    if (!a || a->ended || pressCooldown_ > 0.0f) return Stage::Auction;
    // Leading already: a player does not outbid themselves.
    if (a->currentBid > 0.0f && a->currentBid == lastOwnBid_) return Stage::Auction;
    if (a->offer <= a->currentBid) {
        clickBoundTo(a->raise);
    } else if (a->offer <= static_cast<float>(OV_SaveData::Instance().Coins()) && clickBoundTo(a->bid)) {
        lastOwnBid_ = a->offer;
    }
    pressCooldown_ = kPressGap;
    return Stage::Auction;
}

AutoPlayer::Stage AutoPlayer::closeWinPanel() {
    if (!panelShown(gc()->PlayerWinPanel)) return isVehicleMission() ? Stage::BoardWonVehicle : Stage::FetchItem;
    if (pressCooldown_ <= 0.0f && clickBoundTo("OV_GameController.PickUpItem")) pressCooldown_ = kPressGap;
    return Stage::CloseWinPanel;
}

engine::GameObject* AutoPlayer::nextItem() const {
    const OV_Mission* m = OV_Mission::instance();
    const engine::GameObject* layout = m ? m->CurrentLevelClone.get() : nullptr;
    engine::GameObject* best = nullptr;
    float bestDistance = 1e30f;
    const glm::vec3 at = positionOf(character());
    for (PickableItem* item : engine::Runtime::current().findObjectsOfType<PickableItem>()) {
        engine::GameObject* o = item->gameObject();
        if (o->tag() != "Pickables" || !isUnder(o, layout)) continue;
        const float d = glm::length(positionOf(o) - at);
        if (d < bestDistance) {
            bestDistance = d;
            best = o;
        }
    }
    return best;
}

AutoPlayer::Stage AutoPlayer::fetchItem() {
    Item_Collector* collector = Item_Collector::instance();
    if (!collector) return Stage::FetchItem;
    if (collector->heldItem()) return Stage::CarryItem;
    engine::GameObject* item = nextItem();
    if (!item) return Stage::BoardTruck;  // all five are in the truck
    traceFor_ += engine::Time::unscaledDeltaTime();
    if (traceFor_ >= 4.0f) {
        traceFor_ = 0.0f;
        const engine::GameObject* seen = collector->detectedItem().get();
        engine::log::info("autoplay: going for '{}' at ({:.1f}, {:.1f}) from ({:.1f}, {:.1f}); in sight: '{}'", item->path(),
                          positionOf(item).x, positionOf(item).z, positionOf(character()).x, positionOf(character()).z,
                          seen ? seen->path() : std::string("nothing"));
    }
    if (collector->detectedItem().get() == item && pressCooldown_ <= 0.0f) {
        releaseAxes();
        if (click(collector->collectButton.get())) pressCooldown_ = kPressGap;
        return Stage::FetchItem;
    }
    // Walk right up to it: the character looks where it walks, and so does its pickup ray.
    walkThroughDoorway(positionOf(item), 0.6f);
    return Stage::FetchItem;
}

engine::GameObject* AutoPlayer::cargoHolder() const {
    engine::GameObject* truck = gc()->LastActivePlayerTruck.get();
    if (!truck && !gc()->players.empty()) truck = gc()->players[0].get();
    auto* stats = truck ? truck->getComponent<TruckStatsVehicle>() : nullptr;
    return stats ? stats->ItemsInTruck.get() : nullptr;
}

AutoPlayer::Stage AutoPlayer::carryItem() {
    Item_Collector* collector = Item_Collector::instance();
    if (!collector->heldItem()) return Stage::FetchItem;
    engine::GameObject* holder = cargoHolder();
    if (!holder) {
        fail("the truck has no cargo holder");
        return Stage::Done;
    }
    traceFor_ += engine::Time::unscaledDeltaTime();
    if (traceFor_ >= 4.0f) {
        traceFor_ = 0.0f;
        const engine::GameObject* aim = collector->dropTarget().get();
        engine::log::info("autoplay: carrying to '{}' at ({:.1f}, {:.1f}, {:.1f}) from ({:.1f}, {:.1f}); in sight: '{}'", holder->path(),
                          positionOf(holder).x, positionOf(holder).y, positionOf(holder).z, positionOf(character()).x,
                          positionOf(character()).z, aim ? aim->path() : std::string("nothing"));
    }
    if (collector->dropTarget() && shown(collector->dropButton ? collector->dropButton->gameObject() : nullptr) &&
        pressCooldown_ <= 0.0f) {
        releaseAxes();
        if (click(collector->dropButton.get())) pressCooldown_ = kPressGap;
        return Stage::CarryItem;
    }
    // Stop short, facing the truck bed: the drop ray starts at the eyes and finds the
    // loading place only from outside it.
    glm::vec3 bed(0.0f);
    for (const auto& slot : holder->children()) bed += positionOf(slot.get()) / float(holder->childCount());
    walkThroughDoorway(holder->childCount() > 0 ? bed : positionOf(holder), 2.4f);
    return Stage::CarryItem;
}

bool AutoPlayer::walkUpToBoard(engine::GameObject* vehicle) {
    CharactorController* walker = CharactorController::instance();
    if (walker && shown(walker->EnterBtn.get())) {
        releaseAxes();
        if (pressCooldown_ <= 0.0f && click(walker->EnterBtn.get())) pressCooldown_ = kPressGap;
        return true;
    }
    auto* stats = vehicle ? vehicle->getComponent<TruckStatsVehicle>() : nullptr;
    // Where the driver gets out is where a player walks up to get in, from the side and
    // not through the vehicle, which a light one would be shoved round by. Standing there
    // without the button (another zone took it away), a player steps back and comes again.
    engine::GameObject* door = stats && stats->getOutPos ? stats->getOutPos.get() : vehicle;
    const glm::vec3 doorAt = positionOf(door);
    if (steppingBack_) {
        glm::vec3 away = doorAt - positionOf(vehicle);
        away.y = 0.0f;
        away = glm::length(away) > 0.01f ? glm::normalize(away) : glm::vec3(1, 0, 0);
        if (walkThroughDoorway(doorAt + away * 5.0f, 0.6f)) steppingBack_ = false;
    } else if (walkThroughDoorway(doorAt, 0.5f)) {
        waitedAtDoor_ += engine::Time::unscaledDeltaTime();
        if (waitedAtDoor_ > 1.5f) {
            waitedAtDoor_ = 0.0f;
            steppingBack_ = true;
        }
    }
    return false;
}

AutoPlayer::Stage AutoPlayer::boardTruck() {
    if (gc()->inCar && drivenVehicle()) {
        // Parked beside the garage's forecourt, nose to the street: out onto the street
        // in front first, rather than a turn tighter than the truck can make.
        const OV_Mission* m = OV_Mission::instance();
        const engine::GameObject* layout = m ? m->CurrentLevelClone.get() : nullptr;
        const engine::GameObject* street = layout ? layout->find("ExitHint") : nullptr;
        if (street && glm::length(positionOf(street) - positionOf(drivenVehicle()->gameObject())) < 25.0f) {
            leaveBy_ = positionOf(street);
        }
        return Stage::DriveToShop;
    }
    walkUpToBoard(gc()->LastActivePlayerTruck.get());
    return Stage::BoardTruck;
}

AutoPlayer::Stage AutoPlayer::driveToShop() {
    // The pawn shop's parking zone takes the player out of the truck; out anywhere else,
    // the player gets back in.
    if (!gc()->inCar || !drivenVehicle()) {
        // The game says so when it is the shop's parking place that took the player out;
        // a truck that came round the far side of the block stops well away from the door.
        const OV_GameController* c = gc();
        const bool toldToGoIn = c->InstructionText && shown(c->InstructionPanel.get()) &&
                                c->InstructionText->text == "GO INSIDE THE STORE AND SELL ITEMS TO THE SHOP KEEPER!";
        const StoreEnterZone* zone = StoreEnterZone::Instance();
        const bool atShop =
            toldToGoIn || (zone && glm::length(positionOf(character()) - positionOf(zone->gameObject())) < 30.0f);
        return atShop ? Stage::WalkToCounter : Stage::BoardTruck;
    }
    // Once everything is loaded the game marks the shop's parking place and its door.
    const OV_Mission* mission = OV_Mission::instance();
    const engine::GameObject* park = mission ? mission->TruckParkForPawanShop.get() : nullptr;
    const engine::GameObject* landmark = shown(park) ? park : gc()->StorEnterPartical.get();
    if (driveRoute(engine::Time::unscaledDeltaTime(), landmark)) {
        engine::VehicleController* v = drivenVehicle();
        if (v && std::abs(v->speed()) < 5.0f && pressCooldown_ <= 0.0f && click(gc()->TruckExitBtn.get())) {
            pressCooldown_ = 1.0f;
        }
    }
    return Stage::DriveToShop;
}

AutoPlayer::Stage AutoPlayer::walkToCounter() {
    if (panelShown(gc()->Game_Elements.ItemStorePanel) || panelShown(gc()->Game_Elements.ItemStorePanelOnline)) {
        return Stage::Sell;
    }
    // The timed sale starts first, from wherever the player stands: an open counter keeps
    // the online button away, and leaving the counter takes its own button away until
    // the next walk-up.
    if (!soldOnline_) return Stage::Sell;
    StoreEnterZone* zone = StoreEnterZone::Instance();
    Item_Collector* collector = Item_Collector::instance();
    if (pressCooldown_ <= 0.0f) {
        if ((zone && click(zone->SellBtn.get())) || (collector && click(collector->sellBtn.get()))) {
            releaseAxes();
            pressCooldown_ = kPressGap;
            return Stage::WalkToCounter;
        }
    }
    engine::GameObject* keeper = zone && zone->ShopKeper ? zone->ShopKeper.get() : nullptr;
    // In by the shop's door, marked outside it: the truck's parking place is round the side.
    const engine::GameObject* entrance = gc()->StorEnterPartical.get();
    if (keeper) walkThroughDoorway(positionOf(keeper), 1.5f, entrance);
    else if (zone) walkThroughDoorway(positionOf(zone->gameObject()), 0.8f, entrance);
    return Stage::WalkToCounter;
}

AutoPlayer::Stage AutoPlayer::sell() {
    if (panelShown(gc()->Game_Elements.LevelComplete) || panelShown(gc()->Game_Elements.levelCompleteText)) {
        return Stage::AwaitCompletion;
    }
    StoreItemManager* shop = StoreItemManager::instance();
    if (!shop || pressCooldown_ > 0.0f) return Stage::Sell;
    pressCooldown_ = kPressGap;
    const engine::ObjRef& counter = gc()->Game_Elements.ItemStorePanel;
    const engine::ObjRef& online = gc()->Game_Elements.ItemStorePanelOnline;
    // One item goes on the timed online sale, the rest over the counter.
    if (!soldOnline_) {
        if (!panelShown(online)) {
            if (!clickClose(counter)) click(gc()->OnlineSellBtn.get());
            return Stage::Sell;
        }
        for (const engine::Ref<Store_Item>& entry : shop->ItemsScriptOnline) {
            if (entry && shown(entry->gameObject()) && !entry->isSelling() && click(entry->sellButton.get())) {
                engine::log::info("autoplay: put '{}' on the online sale at ${}", entry->ItemName, entry->ItemSellValue);
                soldOnline_ = true;
                return Stage::Sell;
            }
        }
        return Stage::Sell;
    }
    bool counterLeft = false;
    for (const engine::Ref<MyStoreItem>& entry : shop->AllItemsScript) {
        counterLeft |= entry && entry->gameObject()->activeSelf();
    }
    if (counterLeft) {
        if (clickClose(online)) return Stage::Sell;
        if (!panelShown(counter)) return Stage::WalkToCounter;
        for (size_t i = 0; i < shop->AllItemsScript.size() && i < shop->SellButtons.size(); ++i) {
            const engine::Ref<MyStoreItem>& entry = shop->AllItemsScript[i];
            if (entry && shown(entry->gameObject()) && click(shop->SellButtons[i].get())) return Stage::Sell;
        }
        return Stage::Sell;
    }
    // Only the timed sale is left: it runs while its panel is up and completes the level.
    if (!clickClose(counter) && !panelShown(online)) click(gc()->OnlineSellBtn.get());
    return Stage::Sell;
}

AutoPlayer::Stage AutoPlayer::awaitCompletion() {
    if (!panelShown(gc()->Game_Elements.LevelComplete)) return Stage::AwaitCompletion;
    current_.completed = true;
    current_.result = "completed";
    finishMission();
    if (static_cast<int32_t>(reports_.size()) >= missions) return Stage::Done;
    // Turn about: after the first, third, ... completion the player plays on in this
    // scene, after the others goes on to the next level.
    if (reports_.size() % 2 == 1) return Stage::ContinueInScene;
    if (pressCooldown_ <= 0.0f) clickBoundTo("OV_GameController.NextBtn");
    return Stage::NextLevel;
}

AutoPlayer::Stage AutoPlayer::continueInScene() {
    if (!panelShown(gc()->Game_Elements.LevelComplete)) {
        nextStart_ = "in the same scene";
        return Stage::OpenOffer;
    }
    // No extra reward: the panel's own button for carrying on.
    if (pressCooldown_ <= 0.0f && clickBoundTo("OV_GameController.NoThanksBtn")) pressCooldown_ = kPressGap;
    return Stage::ContinueInScene;
}

AutoPlayer::Stage AutoPlayer::nextLevel() {
    nextStart_ = "after the next level";
    OV_GameController* c = gc();
    if (c && c != scene_) return Stage::WaitForScene;
    if (c && stageTime_ > 2.0f && pressCooldown_ <= 0.0f) {
        // The click may have come before the panel's button was usable: try again.
        clickBoundTo("OV_GameController.NextBtn");
        pressCooldown_ = 2.0f;
    }
    return Stage::NextLevel;
}

AutoPlayer::Stage AutoPlayer::boardWonVehicle() {
    if (gc()->inCar) {
        // The vehicle stands in the garage: out through the door onto the forecourt
        // (where the truck came to the auction) before the streets.
        const OV_Mission* m = OV_Mission::instance();
        const engine::GameObject* layout = m ? m->CurrentLevelClone.get() : nullptr;
        if (layout && layout->childCount() > 0) leaveBy_ = positionOf(layout->child(0));
        return Stage::DriveWonVehicle;
    }
    if (!target_) {
        fail("the won vehicle is gone");
        return Stage::Done;
    }
    walkUpToBoard(target_.get());
    return Stage::BoardWonVehicle;
}

AutoPlayer::Stage AutoPlayer::driveWonVehicle() {
    if (panelShown(gc()->Game_Elements.LevelComplete) || panelShown(gc()->Game_Elements.levelCompleteText)) {
        return Stage::AwaitCompletion;
    }
    if (missingRoute("the parking spot")) return Stage::Done;

    driveRoute(engine::Time::unscaledDeltaTime());
    return Stage::DriveWonVehicle;
}

}  // namespace game

/*
 * Turns a tap on the phone's vehicle list into a vehicle at the spawn point. CarClicked stores the
 * choice in tempInt and checks the mode, CallSingleCarOrBike checks the spot and asks for the ad,
 * and the reward starts a chain of short delayed calls: cALL, CreateHeli, then CreateNow and
 * DisableWannaWatch. The choice is not passed along the chain: CreateNow reads tempInt at its end,
 * so tempInt must still hold it by then.
 */
#include "game/vehicles/PhoneController.h"

#include <array>

#include "engine/content/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/ui/OptionalParts.h"
#include "engine/ui/Text.h"
#include "engine/vehicles/VehicleController.h"
#include "engine/vehicles/VehicleSceneManager.h"
#include "game/flow/OV_GameController.h"
#include "game/flow/StoreKeys.h"
#include "game/services/AdsManager.h"
#include "game/services/Analytics.h"
#include "game/services/InstanceSlot.h"
#include "game/vehicles/DrivenVehicle.h"

namespace game {

namespace {
// Indexed like products: entry i is logged once product i has been created. The size matches the
// limit of 9 in CreateNow, so change the two together.
constexpr std::array<const char*, 9> kSummonEvents{
    "Truck_02",           "Mobile_Car_1",       "Mobile_Car_2",       "Mobile_Car_3",      "Mobile_Car_4",
    "Mobile_QuaidBike_5", "Mobile_QuaidBike_6", "Mobile_QuaidBike_6", "Mobile_QuaidBike_6",
};
}  // namespace

PhoneController* PhoneController::instance() { return InstanceSlot<PhoneController>::get(); }

void PhoneController::awake() { InstanceSlot<PhoneController>::current().instance.reset(this); }

std::string PhoneController::summonEvent(int index) {
    return index >= 0 && static_cast<size_t>(index) < kSummonEvents.size() ? kSummonEvents[static_cast<size_t>(index)]
                                                                           : "";
}

// Mode 1 accepts index 0 alone, mode 2 accepts any number, and other modes refuse all: (1, 0)
// passes, (1, 3) fails. The range check is left to CreateNow.
bool PhoneController::allowedInMode(int mode, int index) { return (mode == 1 && index == 0) || mode == 2; }

void PhoneController::CarClicked(int num) {
    engine::Time::setTimeScale(1.0f);
    // Stored before the mode check, so a refused tap changes chosenIndex() too.
    tempInt = num;
    if (allowedInMode(keys::read(keys::mode), num)) {
        CallSingleCarOrBike();
    } else {
        engine::setShown(MsgForMode2, true);
        invoke("MsgFalse", 2.0f);
    }
}

void PhoneController::CallSingleCarOrBike() {
    // The spot is tested before the ad, so nobody watches one for a vehicle that has no room.
    // CanSpawnHere also answers no when the spawn point is missing.
    if (!CanSpawnHere()) {
        startRoutine(Position());
        return;
    }
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    // The reward may come after the phone is gone (a scene change under the ad).
    engine::Ref<PhoneController> self(this);
    ads->ShowRewardedWithLoading(
        [self] {
            if (PhoneController* p = self.get()) p->cALL();
        },
        true);
}

bool PhoneController::CanSpawnHere() const {
    const engine::GameObject* point = transformToInstantiateProduct.get();
    if (!point) return false;
    // The ray starts half a unit above the point and runs 3 units along its forward axis: an
    // obstacle 2 units ahead blocks, one 4 units ahead does not.
    const glm::vec3 from = point->transform().position() + glm::vec3(0.0f, 0.5f, 0.0f);
    // Zones are invisible and never stand in a vehicle's way, so triggers do not block.
    return !engine::Physics::raycast(from, point->transform().forward(), kClearDistance,
                                     engine::Physics::kDefaultRaycastLayers, engine::QueryTriggers::Ignore);
}

engine::Routine PhoneController::Position() {
    engine::setShown(ChangePostion, true);
    engine::setShown(ChanPosInOffPan, true);
    co_await engine::WaitSeconds{3.0f};
    engine::setShown(ChangePostion, false);
    engine::setShown(ChanPosInOffPan, false);
}

void PhoneController::cALL() { invoke("CreateHeli", 0.01f); }

void PhoneController::CreateHeli() {
    // The delays put creation first: the vehicle takes its place from the spawn point before
    // DisableWannaWatch, due 0.01 s later, attaches that point to realPlayer.
    invoke("CreateNow", 0.01f);
    invoke("DisableWannaWatch", 0.02f);
    if (OV_GameController* gc = OV_GameController::instance()) gc->HideMB();
}

// Leaves the list empty, the last vehicle included. An entry whose object is already gone is just
// dropped.
void PhoneController::DestroyAllExceptLastActive() {
    while (!instantiatedTrucks.empty()) {
        if (engine::GameObject* o = instantiatedTrucks.back().get()) engine::destroy(o);
        instantiatedTrucks.pop_back();
    }
}

void PhoneController::CreateNow() {
    // This comes before the index and the spawn point are checked, so a request that creates
    // nothing still removes the earlier vehicle.
    DestroyAllExceptLastActive();
    OV_GameController* gc = OV_GameController::instance();
    const int index = tempInt;
    // Both upper limits count, as products may be shorter than the event table: with 3 products,
    // index 4 is below 9 yet not listed, so nothing is created.
    const bool listed = index >= 0 && index < 9 && static_cast<size_t>(index) < products.size();
    const engine::GameObject* point = transformToInstantiateProduct.get();
    if (listed && point) {
        // The current vehicle is looked up and parked before standAt() and EnterAfterAd() deal
        // with the new one.
        if (engine::GameObject* current = driven::object()) driven::park(current);
        engine::GameObject* car = engine::instantiate(products[static_cast<size_t>(index)],
                                                      point->transform().position(), point->transform().rotation());
        if (car) {
            instantiatedTrucks.emplace_back(car);
            driven::standAt(car);
            engine::VehicleSceneManager::current().registerPlayerVehicle(
                car->getComponent<engine::VehicleController>());
            if (gc) {
                gc->EnterAfterAd();
                gc->LastActivePlayerTruck = car;
            }
            Analytics::LogEvent(summonEvent(index));
        }
    }
    if (gc) gc->HideMB();
    // Logged whether or not a vehicle was created, unlike the event from summonEvent() above.
    Analytics::LogEvent("Get_Car_From_Mobile");
}

void PhoneController::DisableWannaWatch() {
    engine::setShown(mainScreen, false);
    engine::setShown(MainMenuPhone, true);
    engine::setShown(CarPanel, false);
    engine::setShown(PetPanel, false);
    engine::setShown(QuadBikePanel, false);
    // As a child of realPlayer the spawn point moves with it. If either is missing, the parent
    // stays as it is.
    if (engine::GameObject* point = transformToInstantiateProduct.get(); point && realPlayer) {
        point->setParent(realPlayer.get(), true);
    }
}

void PhoneController::MsgFalse() { engine::setShown(MsgForMode2, false); }

int PhoneController::summonedCount() const {
    int n = 0;
    // A reference to a destroyed vehicle tests false, so the result can be lower than the list's
    // length.
    for (const auto& o : instantiatedTrucks) n += o ? 1 : 0;
    return n;
}

engine::GameObject* PhoneController::lastSummoned() const {
    return instantiatedTrucks.empty() ? nullptr : instantiatedTrucks.back().get();
}

void PhoneController::reflect(engine::TypeBuilder<PhoneController>& b) {
    using P = PhoneController;
    // The names passed to invoke() above, such as "CreateNow" and "MsgFalse", are also op names
    // here, so keep both spellings in step when renaming.
    b.field("mainScreen", &P::mainScreen)
        .field("MainMenuPhone", &P::MainMenuPhone)
        .field("CarPanel", &P::CarPanel)
        .field("PetPanel", &P::PetPanel)
        .field("QuadBikePanel", &P::QuadBikePanel)
        .field("ChangePostion", &P::ChangePostion)
        .field("ChanPosInOffPan", &P::ChanPosInOffPan)
        .field("MsgForMode2", &P::MsgForMode2)
        .field("products", &P::products)
        .field("transformToInstantiateProduct", &P::transformToInstantiateProduct)
        .field("realPlayer", &P::realPlayer)
        .field("openedWindowsText", &P::openedWindowsText)
        .field("processingText", &P::processingText)
        .field("numText", &P::numText)
        .field("timerText", &P::timerText)
        .field("processingScreen", &P::processingScreen)
        .field("errorScreen", &P::errorScreen)
        .field("congratScreen", &P::congratScreen)
        .field("BikePanel", &P::BikePanel)
        .field("count", &P::count)
        .field("groundLayer", &P::groundLayer)
        .field("waterLayer", &P::waterLayer)
        .field("houseLayer", &P::houseLayer)
        .readOnly("tempInt", &P::chosenIndex)
        .readOnly("summonedCount", &P::summonedCount)
        .op("CarClicked", &P::CarClicked)
        .op("CallSingleCarOrBike", &P::CallSingleCarOrBike)
        .op("cALL", &P::cALL)
        .op("CreateHeli", &P::CreateHeli)
        .op("CreateNow", &P::CreateNow)
        .op("DestroyAllExceptLastActive", &P::DestroyAllExceptLastActive)
        .op("DisableWannaWatch", &P::DisableWannaWatch)
        .op("MsgFalse", &P::MsgFalse);
}

}  // namespace game

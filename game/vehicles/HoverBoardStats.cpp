/*
 * Handles what the hoverboard runs into. Solid hits on traffic play a sound and push the other
 * vehicle, while trigger zones show objectives, work barriers or make the rider step off,
 * depending on the zone's tag. Zone entries count only while this board is the one being ridden,
 * which ridden reads from OV_GameController. The sound flag and its deadline tie the collision
 * handler to the routine that ends the sound.
 */
#include "game/vehicles/HoverBoardStats.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/media/Animator.h"
#include "engine/media/AudioClipLibrary.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/world/nav/NavMesh.h"
#include "engine/world/nav/NavMeshAgent.h"
#include "game/flow/OV_GameController.h"
#include "game/flow/OV_SaveData.h"
#include "game/flow/StoreKeys.h"
#include "game/services/InstanceSlot.h"
#include "game/services/Narration.h"
#include "game/vehicles/TruckStatsVehicleRules.h"

namespace game {

namespace {
void setNavArea(engine::GameObject& human, const char* area) {
    auto* agent = human.getComponent<engine::NavMeshAgent>();
    if (!agent) return;
    const int index = engine::NavMesh::current().areaFromName(area);
    if (index < 0) {
        engine::log::warn("NavMesh area '{}' not found. Please define it in Navigation > Areas.", area);
        return;
    }
    // Replaces the whole mask with a single bit, so the agent is limited to this one area: index 3
    // gives mask 8. An unknown area name returns above and leaves the old mask in place.
    agent->areaMask = 1 << index;
}
}  // namespace

HoverBoardStats* HoverBoardStats::Instance() { return InstanceSlot<HoverBoardStats>::get(); }

bool HoverBoardStats::ridden() const {
    const OV_GameController* gc = OV_GameController::instance();
    // Needs both the riding flag and a match with this object, so a second board in the scene does
    // not react to zones while another is ridden.
    return gc && gc->InHoverdBoard && gc->CurrentActiveHoverdBoard.get() == gameObject();
}

// Published on creation too: the board waits disabled until it is ridden, and its
// camera falls back to it when the character has no board in reach.
void HoverBoardStats::awake() {
    auto& slot = InstanceSlot<HoverBoardStats>::current();
    if (!slot.instance) slot.instance.reset(this);
}

void HoverBoardStats::start() {
    // Unlike awake, this overwrites the slot, so a board that starts takes over from one that was
    // merely created.
    InstanceSlot<HoverBoardStats>::current().instance.reset(this);
    if (Car_Id == TruckStatsVehicleRules::kTankId && !TankChain.empty()) {
        tankMaterials.clear();
        for (const auto& chain : TankChain) {
            // A missing chain still adds an empty entry, which keeps the indices of tankMaterials
            // in step with TankChain.
            tankMaterials.emplace_back(chain ? chain->getComponent<engine::MeshRenderer>() : nullptr);
        }
    }
}

void HoverBoardStats::update() {
    if (timer < timeout) {
        timer += engine::Time::deltaTime();
    } else {
        // Set on the first update after the timer has reached timeout, and not cleared again by
        // this method.
        canRecieveDamage = true;
    }
}

void HoverBoardStats::onCollisionEnter(const engine::Collision& collision) {
    // Hiding the board can end the routine before it clears the flag, which would silence later
    // hits. With a 1.5 s clip started at 40, a hit at 45 is past the deadline of 41.5 and clears
    // it here.
    if (isSoundPlaying && engine::Time::time() >= soundEnds_) isSoundPlaying = false;
    const engine::GameObject* other = collision.gameObject;
    if (!other) return;
    GotHit();
    if (other->layer() != engine::Layers::nameToLayer("TrafficVehicle")) return;
    OV_GameController* gc = OV_GameController::instance();
    // While a sound is still playing, a further hit on traffic brings neither a new sound nor a
    // push.
    if (isSoundPlaying) return;
    if (gc) playCollisionSound(*gc);
    if (collision.rigidbody) pushTraffic(collision);
}

void HoverBoardStats::GotHit() {
    // Deliberately harmless: see the class comment.
}

void HoverBoardStats::playCollisionSound(OV_GameController& gc) {
    // Bounded by the rule's count and by the list's real size, so the picked index has an entry.
    // With an empty list the method returns before the flag is set.
    const int32_t usable =
        std::min<int32_t>(TruckStatsVehicleRules::kCollisionSounds, static_cast<int32_t>(gc.TruckCollisionSound.size()));
    if (usable <= 0) return;
    // The last pick is kept in the stored settings rather than in this object, so pickSound is
    // given it even after the board has been recreated.
    const int32_t last = keys::read(keys::randomNum);
    RandomNumberSound = TruckStatsVehicleRules::pickSound(usable, last, engine::Runtime::current().random());
    keys::write(keys::randomNum, RandomNumberSound);
    isSoundPlaying = true;
    engine::AudioSource* sound = gc.TruckCollisionSound[static_cast<size_t>(RandomNumberSound)].get();
    if (sound) sound->play();
    // Started for an empty slot too: its length counts as 0, so the flag set above is still
    // released.
    startRoutine(ResetSoundFlag(sound));
}

engine::Routine HoverBoardStats::ResetSoundFlag(engine::AudioSource* sound) {
    // Stays 0 when the source or its clip is not found, which frees the flag without a real wait.
    float length = 0.0f;
    if (sound) {
        if (const auto* clip = engine::Runtime::current().service<engine::AudioClipLibrary>().find(sound->clip)) {
            length = clip->length;
        }
    }
    // Kept as a deadline too: a routine ends when the board is hidden.
    soundEnds_ = engine::Time::time() + length;
    co_await engine::WaitSeconds{length};
    isSoundPlaying = false;
}

// Pushes the other vehicle away from the board and slightly upwards, harder the faster the two
// met. The caller must have checked that collision.rigidbody is set.
void HoverBoardStats::pushTraffic(const engine::Collision& collision) const {
    glm::vec3 direction(0.0f);
    if (!collision.contacts.empty()) {
        const glm::vec3 toContact = collision.contacts.front().point - transform().position();
        if (glm::length(toContact) >= 0.00001f) direction = glm::normalize(toContact);
    }
    // A contact straight along +x becomes (1, 0.5, 0) and then about (0.89, 0.45, 0). With no
    // usable contact the push goes straight up. The sum is at least 0.5 long, so normalize never
    // gets a zero vector.
    direction = glm::normalize(direction + glm::vec3(0.0f, 0.5f, 0.0f));
    collision.rigidbody->addForce(direction * impactForce * glm::length(collision.relativeVelocity),
                                  engine::ForceMode::Impulse);
}

void HoverBoardStats::stepOff(OV_GameController* gc) const {
    // Does nothing if the ride has already ended.
    if (gc && ridden()) gc->ExitFromHoverdBoardAfterAd();
}

void HoverBoardStats::onTriggerEnter(engine::Collider& other) {
    engine::GameObject* zone = other.gameObject();
    if (!zone || !ridden()) return;
    OV_GameController* gc = OV_GameController::instance();
    if (zone->compareTag("BidEnterPoint")) {
        if (gc && gc->ObjectiveParent) gc->ObjectiveParent->setActive(true);
        if (gc && gc->ObjectiveText) gc->ObjectiveText->setText("EXIT FROM TRUCK AND GO TO BIDDING POINT!");
        // With its collider off the zone cannot trigger again, so this objective shows once.
        if (auto* box = zone->getComponent<engine::BoxCollider>()) box->setEnabled(false);
        invoke("objectiveParentFalse", 4.0f);
    }
    if (zone->compareTag("Barrier")) {
        if (auto* anim = zone->getComponent<engine::Animator>()) anim->setBool("barrier", true);
    }
    if (zone->compareTag("PawanShop")) {
        if (gc && gc->InstructionPanel) gc->InstructionPanel->setActive(false);
        if (gc && gc->InstructionText) gc->InstructionText->setText("GO INSIDE THE STORE AND SELL ITEMS TO THE SHOP KEEPER!");
        Narration::sayMale(Narration::kGuide, "go inside the store and sell items to the shop keeper!");
        if (gc && gc->InstructionPanel) gc->InstructionPanel->setActive(true);
        if (gc) gc->InstructionImagShow(3);
        invoke("objectiveParentFalse", 4.0f);
        stepOff(gc);
        // The whole zone goes away, so the shop instruction is not repeated on the next visit.
        zone->setActive(false);
    }
    if (zone->compareTag("Human")) setNavArea(*zone, "Nothing");
    if (zone->compareTag("VehicleParking")) stepOff(gc);
}

// Not limited to a ridden board, unlike entering: the rider may step off inside a zone, and the
// barrier must still be released when the board leaves it.
void HoverBoardStats::onTriggerExit(engine::Collider& other) {
    engine::GameObject* zone = other.gameObject();
    if (!zone) return;
    if (zone->compareTag("Barrier")) {
        if (auto* anim = zone->getComponent<engine::Animator>()) anim->setBool("barrier", false);
    }
    if (zone->compareTag("Human")) setNavArea(*zone, "Walkable");
}

// Keeps only the heading, which drops pitch and roll, and lifts the board 3 units so that it comes
// down from above instead of turning within the ground.
void HoverBoardStats::ResetCar() {
    const glm::vec3 f = transform().forward();
    const float yaw = std::atan2(f.x, f.z);
    transform().setPositionAndRotation(transform().position() + glm::vec3(0.0f, 3.0f, 0.0f),
                                       glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f)));
}

void HoverBoardStats::TimeS() { engine::Time::setTimeScale(1.0f); }

void HoverBoardStats::TruckHealthAndFuel() {
    TruckHealth = 100;
    TruckFuel = 100;
}

void HoverBoardStats::objectiveParentFalse() {
    if (const OV_GameController* gc = OV_GameController::instance(); gc && gc->ObjectiveParent) {
        gc->ObjectiveParent->setActive(false);
    }
}

// Besides hiding the gift display this pays the near-miss coins. Every call pays, even with no
// controller or display present, so it must run once per reward.
void HoverBoardStats::GiftCoinsFalse() {
    if (const OV_GameController* gc = OV_GameController::instance(); gc && gc->GiftCoins) gc->GiftCoins->setActive(false);
    OV_SaveData& save = OV_SaveData::Instance();
    save.addCoins(TruckStatsVehicleRules::kNearMissCoins);
}

void HoverBoardStats::reflect(engine::TypeBuilder<HoverBoardStats>& b) {
    using H = HoverBoardStats;
    // canRecieveDamage and isSoundPlaying are registered read-only through getters, so they can be
    // inspected but not set this way. The registered spelling differs from the getter's name,
    // canReceiveDamage.
    b.field("Car_Id", &H::Car_Id)
        .field("GetOutPosition", &H::GetOutPosition)
        .field("getOutPos1", &H::getOutPos1)
        .field("getOutPos2", &H::getOutPos2)
        .field("TruckSound", &H::TruckSound)
        .field("TPSEnterZone", &H::TPSEnterZone)
        .field("sp", &H::sp)
        .field("TruckHealth", &H::TruckHealth)
        .field("TruckFuel", &H::TruckFuel)
        .field("timeout", &H::timeout)
        .field("OnetimeFill", &H::OnetimeFill)
        .field("impactForce", &H::impactForce)
        .field("RampSpawnPosition", &H::RampSpawnPosition)
        .field("Driver", &H::Driver)
        .field("TankChain", &H::TankChain)
        .field("TankWheel", &H::TankWheel)
        .field("chainScrollSpeed", &H::chainScrollSpeed)
        .readOnly("canRecieveDamage", &H::canReceiveDamage)
        .readOnly("isSoundPlaying", &H::soundPlaying)
        .op("GotHit", &H::GotHit)
        .op("ResetCar", &H::ResetCar)
        .op("TimeS", &H::TimeS)
        .op("TruckHealthAndFuel", &H::TruckHealthAndFuel)
        .op("objectiveParentFalse", &H::objectiveParentFalse)
        .op("GiftCoinsFalse", &H::GiftCoinsFalse);
}

}  // namespace game

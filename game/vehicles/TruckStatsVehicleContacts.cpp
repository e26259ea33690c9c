// Contacts of a player vehicle: damage with its cooldown, the collision sound and the
// push that sends a traffic car flying.
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/media/AudioClipLibrary.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/vehicles/VehicleController.h"
#include "engine/vehicles/VehicleSceneManager.h"
#include "game/flow/OV_GameController.h"
#include "game/flow/StoreKeys.h"
#include "game/vehicles/TruckStatsVehicle.h"
#include "game/vehicles/TruckStatsVehicleRules.h"

namespace game {

using engine::VehicleSceneManager;

namespace {

bool isGroundLayer(int layer) {
    // Built once, on the first call, so the layer names must be known by then.
    static const uint32_t ground = engine::Layers::mask({"Human", "Road", "Terrian"});
    // The range test comes first because shifting by a negative or too large count is undefined.
    return layer >= 0 && layer < engine::Layers::kCount && (ground & (1u << layer)) != 0;
}

bool isTrafficLayer(int layer) { return layer == engine::Layers::nameToLayer("TrafficVehicle"); }

}  // namespace

// Damage and traffic reactions are separate steps. In the car, a ground layer ends the handling
// and anything else goes to GotHit; after that only traffic goes on to the sound and the push,
// whether or not the player is in the car.
void TruckStatsVehicle::onCollisionEnter(const engine::Collision& collision) {
    // A parked vehicle bumped by traffic while the player drives another one is not the
    // player's crash: neither its health nor the sounds nor the push follow from it.
    if (!isActiveVehicle()) return;
    const engine::GameObject* other = collision.gameObject;
    if (!other) return;
    OV_GameController* gc = OV_GameController::instance();
    if (gc && gc->inCar) {
        if (isGroundLayer(other->layer())) return;
        GotHit();
    }
    if (!isTrafficLayer(other->layer())) return;
    if (isSoundPlaying && engine::Time::time() >= soundEnds_) isSoundPlaying = false;
    // This return skips the push as well, so a second traffic contact during the sound has neither
    // effect.
    if (isSoundPlaying) return;
    if (gc) playPicked(gc->TruckCollisionSound, TruckStatsVehicleRules::kCollisionSounds);
    if (collision.rigidbody) pushTraffic(collision);
}

// Starting from 100, six counted hits leave 10 and the seventh leaves -5, the first value that
// opens the repair panel. Slow contacts and those within the cooldown return early and do not
// restart it.
void TruckStatsVehicle::GotHit() {
    const engine::VehicleController* active = VehicleSceneManager::current().activePlayerVehicle();
    if (!active || !TruckStatsVehicleRules::countsHit(canRecieveDamage, speedAtContact())) return;
    TruckHealth = TruckStatsVehicleRules::healthAfterHit(TruckHealth);
    OV_GameController* gc = OV_GameController::instance();
    if (gc) {
        if (engine::Image* img = gc->HealthImage.get()) img->setFillAmount(static_cast<float>(TruckHealth) / 100.0f);
        if (engine::Text* txt = gc->HealthText.get()) txt->setText(std::to_string(TruckHealth) + "%");
        if (TruckStatsVehicleRules::offersRepair(TruckHealth)) gc->TrcukRepairPanelOn();
    }
    // Both are needed: the flag refuses further contacts, even in this same step, and the zeroed
    // timer makes update wait the full timeout before lifting it.
    timer = 0.0f;
    canRecieveDamage = false;
}

void TruckStatsVehicle::playPicked(const std::vector<engine::Ref<engine::AudioSource>>& sounds, int32_t count) {
    // The list may be shorter than the count asked for; the smaller of the two keeps the picked
    // index inside it.
    const int32_t usable = std::min<int32_t>(count, static_cast<int32_t>(sounds.size()));
    if (usable <= 0) return;
    // The last index is read from the preferences, not from the member, so vehicles sharing this
    // key avoid each other's last sound too.
    const int32_t last = engine::Prefs::getInt(keys::randomNum.key, keys::randomNum.absent);
    RandomNumberSound = TruckStatsVehicleRules::pickSound(usable, last, engine::Runtime::current().random());
    engine::Prefs::setInt(keys::randomNum.key, RandomNumberSound);
    isSoundPlaying = true;
    engine::AudioSource* sound = sounds[static_cast<size_t>(RandomNumberSound)].get();
    if (sound) sound->play();
    // Started even for a null sound: the length is then 0 and the routine still clears the flag
    // set above.
    startRoutine(ResetSoundFlag(sound));
}

engine::Routine TruckStatsVehicle::ResetSoundFlag(engine::AudioSource* sound) {
    float length = 0.0f;
    if (sound) {
        const auto& clips = engine::Runtime::current().service<engine::AudioClipLibrary>();
        if (const engine::AudioClip* clip = clips.find(sound->clip)) length = clip->length;
    }
    // Also kept as a deadline: a routine ends when the vehicle is hidden, and the flag
    // must not stay set for ever because of that.
    soundEnds_ = engine::Time::time() + length;
    // The sound pointer is not used after this wait, so the source may disappear while it plays.
    co_await engine::WaitSeconds{length};
    isSoundPlaying = false;
}

void TruckStatsVehicle::pushTraffic(const engine::Collision& collision) const {
    glm::vec3 direction(0.0f);
    if (!collision.contacts.empty()) {
        const glm::vec3 toContact = collision.contacts.front().point - transform().position();
        // Normalizing a near-zero vector would divide by almost nothing; the direction then stays
        // zero and the push goes straight up.
        if (glm::length(toContact) >= 0.00001f) direction = glm::normalize(toContact);
    }
    // Tilts the push upwards: a level (1, 0, 0) becomes about (0.89, 0.45, 0), some 27 degrees. A
    // unit or zero vector plus this can never sum to zero, so the next normalize has a length to
    // divide by.
    direction += glm::vec3(0.0f, 0.5f, 0.0f);
    direction = glm::normalize(direction);
    // Grows with the closing speed: an impactForce of 500 at a relative speed of 10 gives an
    // impulse of 5000.
    const glm::vec3 impulse = direction * impactForce * glm::length(collision.relativeVelocity);
    collision.rigidbody->addForce(impulse, engine::ForceMode::Impulse);
}

}  // namespace game

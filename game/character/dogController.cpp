/*
 * Moves a pet through three states on the fixed step: following the player, fetching a thrown
 * ball, and coming back. The states are held in isFollowingPlayer and isFetchingBall; when both
 * are false the pet is on its way back. A button press enters through ballThrowing, which spends a
 * free throw and calls THROW; the ThrowBall routine then spawns the ball and switches the state.
 * Arrival in comeBack closes the cycle by clearing nextBall and enabling the throw buttons that
 * THROW disabled. The pet reads the player's transform directly, so without a player it stands
 * still.
 */
#include "game/character/dogController.h"

#include <algorithm>
#include <cstdio>

#include <glm/geometric.hpp>

#include "engine/content/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/character/CharactorController.h"
#include "game/flow/StoreKeys.h"
#include "game/services/AdsManager.h"
#include "game/services/Analytics.h"
#include "game/services/InstanceSlot.h"

// Following, fetching and throwing. Adoption is in dogControllerAdoption.cpp.

namespace game {

namespace {

constexpr glm::vec3 kWorldUp{0.0f, 1.0f, 0.0f};

// Lands exactly on the target when it is within one step, so the pet never overshoots and jitters
// around it. The tiny-length test also keeps the division below from dividing by zero.
glm::vec3 moveTowards(const glm::vec3& from, const glm::vec3& to, float maxStep) {
    const glm::vec3 d = to - from;
    const float len = glm::length(d);
    if (len <= maxStep || len < 1e-6f) return to;
    return from + d / len * maxStep;
}

// The target is lifted or lowered to the pet's own height, so the pet turns without tilting.
// Directly above or below the target there is no direction to look in, and the rotation is left
// alone.
void faceHorizontally(engine::Transform& t, const glm::vec3& target) {
    glm::vec3 to = target;
    to.y = t.position().y;
    if (glm::length(to - t.position()) > 1e-4f) t.lookAt(to);
}

}  // namespace

dogController* dogController::instance() { return InstanceSlot<dogController>::get(); }

void dogController::start() { InstanceSlot<dogController>::current().instance.reset(this); }

// Showing the pet again restarts it in the following state, whatever it was doing when hidden. A
// ball still in flight is destroyed here, since the cleared flags mean nothing would fetch it.
void dogController::onEnable() {
    isFollowingPlayer = true;
    isFetchingBall = false;
    nextBall = false;
    hasLastPlayerPosition_ = false;
    if (ball) engine::destroy(ball.get());
    ball.reset();
    // A throw cut short by hiding the pet (the player boarded a vehicle) will never
    // come back to free the buttons, so showing the pet frees them.
    if (CharactorController::instance()) ThrowBtns();
}

std::string dogController::throwsText(int freeThrows) {
    if (freeThrows <= 0) return "AD";
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", freeThrows);
    return buf;
}

// With a threshold of 1, a speed of 0.05 gives neither flag and the pet idles, 0.5 gives walking
// and 3 gives running.
dogController::Gait dogController::gaitFor(float speed, float walkSpeedThreshold) {
    if (speed >= 0.1f && speed < walkSpeedThreshold) return {true, false};
    return {false, speed > walkSpeedThreshold};
}

void dogController::fixedUpdate() {
    if (!player) return;
    const float dt = engine::Time::fixedDeltaTime();
    if (isFollowingPlayer) {
        follow(dt);
    } else if (isFetchingBall) {
        // A ball that vanished (fell out of the world, was cleaned up) ends the fetch:
        // the pet comes back instead of waiting for it for good.
        if (ball) {
            fetch(dt);
        } else {
            // Both state flags are now false, so the next fixed step goes to comeBack, which also
            // frees the throw buttons.
            isFetchingBall = false;
        }
    } else {
        comeBack(dt);
    }
}

// Prefers the physics body's velocity and otherwise measures the distance covered since the
// previous call. The first call after the stored position is invalidated has nothing to compare
// with and yields 0.
float dogController::playerSpeed(float dt) {
    const glm::vec3 now = player->transform().position();
    float speed = 0.0f;
    if (auto* body = player->getComponent<engine::Rigidbody>()) {
        speed = glm::length(body->velocity());
    } else if (hasLastPlayerPosition_ && dt > 0.0f) {
        // A character moved by its controller rather than by a body: its speed is how
        // far it went in this step.
        speed = glm::length(now - lastPlayerPosition_) / dt;
    }
    lastPlayerPosition_ = now;
    hasLastPlayerPosition_ = true;
    return speed;
}

void dogController::follow(float dt) {
    const engine::Transform& p = player->transform();
    const glm::vec3 spot = p.position() + p.forward() * forwardDistance + p.right() * distanceFromPlayer +
                           p.up() * upwardDistance;
    engine::Transform& self = transform();
    // Each step closes a fraction of the gap, so the pet eases in: at speed 5 and a step of 0.02
    // s, k is 0.1, a tenth of the remaining distance. The clamp keeps a long step from carrying it
    // past the spot.
    const float k = std::clamp(followSpeed * dt, 0.0f, 1.0f);
    self.setPosition(self.position() + (spot - self.position()) * k);
    self.setRotation(p.rotation());
    const Gait g = gaitFor(playerSpeed(dt), walkSpeedThreshold);
    setGait(g.walking, g.running);
}

void dogController::fetch(float dt) {
    const glm::vec3 spot = ball->transform().position() + kWorldUp * upwardDistance;
    engine::Transform& self = transform();
    // The ball may still be rolling, so the target is taken afresh each step. At speed 10 and a
    // step of 0.02 s the pet covers at most 0.2 units.
    self.setPosition(moveTowards(self.position(), spot, fetchSpeed * dt));
    faceHorizontally(self, spot);
    setGait(false, true);
    if (glm::length(spot - self.position()) < 0.5f) {
        // The object is destroyed while the reference still points at it, then the reference is
        // emptied so that THROW can start another throw. Following stays off, which leaves the pet
        // in the coming-back state.
        engine::destroy(ball.get());
        ball.reset();
        isFetchingBall = false;
    }
}

void dogController::comeBack(float dt) {
    const engine::Transform& p = player->transform();
    const glm::vec3 spot = p.position() + p.forward() * forwardDistance + kWorldUp * upwardDistance;
    engine::Transform& self = transform();
    self.setPosition(moveTowards(self.position(), spot, returnSpeed * dt));
    faceHorizontally(self, p.position());
    setGait(false, true);
    // This distance includes height, and it is measured after the move. Arriving within 1 unit is
    // enough, because the player may keep walking and shift the spot.
    if (glm::length(spot - self.position()) <= 1.0f) {
        nextBall = false;
        adShow = false;
        isFollowingPlayer = true;
        // The stored position dates from before the fetch. Keeping it would count all the ground
        // the player covered meanwhile as a single step and show a false burst of speed.
        hasLastPlayerPosition_ = false;
        ThrowBtns();
        Analytics::LogEvent("Dog_Collect_Ball");
    }
}

void dogController::setGait(bool walking, bool running) {
    if (!dogAnimator) return;
    dogAnimator->setBool("IsWalking", walking);
    dogAnimator->setBool("IsRunning", running);
}

// Starting from 2 free throws, two presses throw and leave 1 and then 0, shown as "01" and "AD".
// The third press asks for an ad and refills to 2 without throwing. Zeroing the count on the very
// first press sends it down that same ad branch.
void dogController::ballThrowing() {
    if (keys::read(keys::ballFirstTime) == 0) {
        freeThrows = 0;
        keys::write(keys::ballFirstTime, 1);
    }
    if (freeThrows <= 0) {
        if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitialWithLoading();
        freeThrows = 2;
    } else {
        freeThrows -= 1;
        THROW();
    }
    UpdateBallText();
}

void dogController::THROW() {
    // nextBall covers the time from the start of the routine until the pet is back, and the ball
    // reference covers a ball still in the world. Either one prevents a second throw from
    // overlapping the first.
    if (!nextBall && !ball) startRoutine(ThrowBall());
    // adShow makes this write happen once per throw cycle; comeBack clears it again.
    if (!adShow) {
        keys::write(keys::loadInterstitialAD, 5);
        adShow = true;
    }
    setThrowButtons(false);
}

engine::Routine dogController::ThrowBall() {
    if (playerAnim) playerAnim->setTrigger("BallThrow");
    // Set before the first wait, because the ball does not exist for another 0.65 s and a second
    // THROW in that time must be refused.
    nextBall = true;
    co_await engine::WaitSeconds{0.5f};
    if (dogSound) dogSound->play();
    co_await engine::WaitSeconds{0.15f};
    // The player is checked only after the waits, as it may have gone while the routine was
    // suspended.
    if (!player) co_return;
    const engine::Transform& p = player->transform();
    const glm::vec3 at = p.position() + p.forward() * 2.0f + kWorldUp * 1.0f;
    engine::GameObject* made = ballTemplate.empty() ? nullptr : engine::instantiate(ballTemplate, at, glm::quat(1, 0, 0, 0));
    if (!made) engine::log::warn("dogController: no ball template '{}' to throw", ballTemplate);
    ball.reset(made);
    if (made) {
        if (auto* body = made->getComponent<engine::Rigidbody>()) {
            body->addForce(p.forward() * 10.0f, engine::ForceMode::Impulse);
        }
    }
    // The state switches even when no ball was made: the next fixed step finds none, ends the
    // fetch and sends the pet back, so the buttons do not stay locked.
    isFetchingBall = true;
    isFollowingPlayer = false;
}

void dogController::setThrowButtons(bool usable) {
    CharactorController* cc = CharactorController::instance();
    if (!cc) return;
    for (const auto& b : cc->Pets_btn) {
        if (!b) continue;
        if (auto* button = b->getComponent<engine::Button>()) button->interactable = usable;
    }
    for (const auto& w : cc->Pets_Wait_Image) {
        if (w) w->setActive(!usable);
    }
}

void dogController::ThrowBtns() { setThrowButtons(true); }

void dogController::UpdateBallText() {
    CharactorController* cc = CharactorController::instance();
    if (!cc) return;
    const std::string text = throwsText(freeThrows);
    for (const auto& t : cc->BallThroughText) {
        if (t) t->setText(text);
    }
}

void dogController::OnPetChangeCounter() {
    freeThrows = 2;
    UpdateBallText();
}

// Deactivates the whole object, so Petstrue brings it back through onEnable and its reset.
void dogController::PetsFalse() { gameObject()->setActive(false); }

void dogController::Petstrue() { gameObject()->setActive(true); }

void dogController::reflect(engine::TypeBuilder<dogController>& b) {
    using D = dogController;
    // HidePetName is private yet registered here, under the same name that showPetName passes to
    // invoke.
    b.field("player", &D::player)
        .field("playerAnim", &D::playerAnim)
        .field("distanceFromPlayer", &D::distanceFromPlayer)
        .field("forwardDistance", &D::forwardDistance)
        .field("upwardDistance", &D::upwardDistance)
        .field("walkSpeedThreshold", &D::walkSpeedThreshold)
        .field("followSpeed", &D::followSpeed)
        .field("fetchSpeed", &D::fetchSpeed)
        .field("returnSpeed", &D::returnSpeed)
        .field("dogAnimator", &D::dogAnimator)
        .field("ballTemplate", &D::ballTemplate)
        .field("dogSound", &D::dogSound)
        .field("adShow", &D::adShow)
        .field("freeThrows", &D::freeThrows)
        .readOnly("isFollowingPlayer", &D::following)
        .readOnly("isFetchingBall", &D::fetching)
        .readOnly("nextBall", &D::throwUnderWay)
        .op("ballThrowing", &D::ballThrowing)
        .op("THROW", &D::THROW)
        .op("ThrowBtns", &D::ThrowBtns)
        .op("UpdateBallText", &D::UpdateBallText)
        .op("OnPetChangeCounter", &D::OnPetChangeCounter)
        .op("PetsFalse", &D::PetsFalse)
        .op("Petstrue", &D::Petstrue)
        .op("ChangePet", &D::ChangePet)
        .op("ChangePetMobile", &D::ChangePetMobile)
        .op("HidePetName", &D::HidePetName);
}

}  // namespace game

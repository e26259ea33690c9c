#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/media/Animator.h"
#include "engine/media/AudioSource.h"

namespace game {

// The companion pet: it follows the walking character, runs after the ball the
// character throws and brings it back. Two throws are free, then an interstitial ad
// refills them; the very first press after installation shows the ad instead of a
// throw. Its adoption operations (from a wandering pet, from the phone) act on the
// character's pet lists and may be called on any pet.
class dogController : public engine::Component {
public:
    static dogController* instance();

    engine::ObjRef player;
    engine::Ref<engine::Animator> playerAnim;
    float distanceFromPlayer = 2.0f;
    float forwardDistance = 2.0f;
    float upwardDistance = 1.0f;
    float walkSpeedThreshold = 1.0f;
    float followSpeed = 5.0f;
    float fetchSpeed = 10.0f;
    float returnSpeed = 5.0f;
    engine::Ref<engine::Animator> dogAnimator;
    std::string ballTemplate;
    engine::Ref<engine::AudioSource> dogSound;
    bool adShow = false;
    int32_t freeThrows = 2;

    void start() override;
    void onEnable() override;
    void fixedUpdate() override;

    void ballThrowing();
    void THROW();
    void ThrowBtns();
    void UpdateBallText();
    void OnPetChangeCounter();
    void PetsFalse();
    void Petstrue();
    void ChangePet();
    void ChangePetMobile(int k);

    // "AD" when no free throw is left, else the count with at least two digits.
    static std::string throwsText(int freeThrows);
    // Which of walking and running a character speed shows (m/s).
    struct Gait {
        bool walking;
        bool running;
    };
    static Gait gaitFor(float speed, float walkSpeedThreshold);

    bool following() const { return isFollowingPlayer; }
    bool fetching() const { return isFetchingBall; }
    bool throwUnderWay() const { return nextBall; }
    engine::GameObject* ballInFlight() const { return ball.get(); }

    static void reflect(engine::TypeBuilder<dogController>& b);

private:
    engine::Routine ThrowBall();
    void follow(float dt);
    void fetch(float dt);
    void comeBack(float dt);
    float playerSpeed(float dt);
    void setGait(bool walking, bool running);
    void setThrowButtons(bool usable);
    void adoptGrant(int chosen);
    void showPetName(int index);
    void phoneAdoptionGranted();
    void HidePetName();

    engine::ObjRef ball;
    bool isFollowingPlayer = true;
    bool isFetchingBall = false;
    bool nextBall = false;
    glm::vec3 lastPlayerPosition_{0.0f};
    bool hasLastPlayerPosition_ = false;
};

}  // namespace game

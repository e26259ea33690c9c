/*
 * Checks that a pet turns to face the player at 2 s intervals rather than continuously, and that
 * it stops while the character is in its zone. Each test moves the target and advances time to
 * either side of a due turn, then measures the remaining angle with offAxis().
 */
#include "game/character/RotateItself.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "game/GameTypes.h"
#include "support/TestRuntime.h"

namespace {

class RotateItselfTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::registerEngineTypes();
        game::registerGameTypes();
        target = engine::GameObject::create("Walker");
        target->setTag("Player");
        target->transform().setPosition({10.0f, 5.0f, 0.0f});
        pet = engine::GameObject::create("StrayPenguin");
        turner = pet->addComponent<game::RotateItself>();
        turner->player.reset(target);
    }
    // Angle in degrees between the pet's facing and the direction to the target.
    float offAxis() const {
        // Height is dropped because the pet turns only about the vertical; the target's height of
        // 5 would otherwise count as an error.
        const glm::vec3 to = glm::normalize(glm::vec3(target->transform().position().x, 0.0f,
                                                      target->transform().position().z));
        glm::vec3 f = pet->transform().forward();
        // Rounding can push the dot product just past 1, where acos returns NaN, hence the clamp.
        return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(f), to), -1.0f, 1.0f)));
    }

    testsupport::TestRuntime run;
    engine::GameObject* target = nullptr;
    engine::GameObject* pet = nullptr;
    game::RotateItself* turner = nullptr;
};

TEST_F(RotateItselfTest, FacesThePlayerEveryIntervalAndStaysUpright) {
    run.frames(2);
    EXPECT_LT(offAxis(), 1.0f);
    // The target is 5 units up at this point, so a pet that tilted towards it would fail here.
    EXPECT_NEAR(pet->transform().up().y, 1.0f, 1e-4f);
    // Almost directly behind the pet, so a missed turn leaves an angle of about 174 degrees.
    target->transform().setPosition({-10.0f, 0.0f, 1.0f});
    run.seconds(1.5);
    EXPECT_GT(offAxis(), 90.0f);  // not yet: the next turn is due at 2 s
    run.seconds(0.6);
    EXPECT_LT(offAxis(), 1.0f);
}

TEST_F(RotateItselfTest, StopsTurningWhileTheCharacterIsInItsZone) {
    run.frames(2);
    auto* body = target->addComponent<engine::SphereCollider>();
    turner->onTriggerEnter(*body);
    target->transform().setPosition({-10.0f, 0.0f, 0.0f});
    // Long enough to pass the turn due at 2 s, which must not happen.
    run.seconds(2.2);
    EXPECT_GT(offAxis(), 90.0f);
    turner->onTriggerExit(*body);
    // Longer than one interval, so a turn falls due after the exit.
    run.seconds(2.1);
    EXPECT_LT(offAxis(), 1.0f);
}

}  // namespace

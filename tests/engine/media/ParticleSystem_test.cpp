/*
 * Runs particle effects on game time and checks the difference between playing, which ends with
 * the duration or a stop, and being alive, which lasts until the final particles are gone. The
 * helper builds effects that wait for play(), and the last test covers the start on showing.
 */
#include "engine/media/ParticleSystem.h"

#include <gtest/gtest.h>

#include "MediaFixture.h"

using namespace engine;

namespace {

struct ParticleSystemTest : mediatest::MediaTest {
    ParticleSystem* effect(bool loop, float duration) {
        GameObject* o = object("Sparks");
        o->setActive(false);
        auto* p = o->addComponent<ParticleSystem>();
        p->loop = loop;
        p->duration = duration;
        p->startLifetime = 0.5f;
        p->playOnAwake = false;
        o->setActive(true);
        return p;
    }
};

}  // namespace

TEST_F(ParticleSystemTest, AOneOffEffectEndsAfterItsDurationOnGameTime) {
    ParticleSystem* p = effect(false, 1.0f);
    p->play();
    seconds(0.9);
    EXPECT_TRUE(p->isPlaying());

    Time::setTimeScale(0.0f);
    seconds(5.0);
    EXPECT_TRUE(p->isPlaying()) << "a paused game freezes the effect";
    Time::setTimeScale(1.0f);

    // Unpaused time is now 1.1 s, past the 1 s duration, but particles with a 0.5 s lifetime can
    // last until about 1.5 s. The next step reaches 1.7 s.
    seconds(0.2);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_TRUE(p->isAlive()) << "the last particles are still out";
    seconds(0.6);
    EXPECT_FALSE(p->isAlive());
}

TEST_F(ParticleSystemTest, ALoopPlaysUntilStoppedAndPlayRestartsIt) {
    ParticleSystem* p = effect(true, 1.0f);
    p->play();
    seconds(3.5);
    EXPECT_TRUE(p->isPlaying());
    p->stop();
    EXPECT_FALSE(p->isPlaying());
    EXPECT_TRUE(p->isAlive());
    p->clear();
    EXPECT_FALSE(p->isAlive());
    p->play();
    EXPECT_EQ(p->time(), 0.0f);
    // Counts the two play() calls; the loop's own rounds during the 3.5 s add nothing.
    EXPECT_EQ(p->playCount(), 2);
}

TEST_F(ParticleSystemTest, ShowingTheObjectPlaysItWhenPlayOnAwakeIsSet) {
    GameObject* o = object("Coins");
    o->setActive(false);
    // playOnAwake is left at its default here, and that is enough for showing the object to start
    // the effect.
    auto* p = o->addComponent<ParticleSystem>();
    p->loop = false;
    EXPECT_FALSE(p->isPlaying());
    o->setActive(true);
    EXPECT_TRUE(p->isPlaying());
    o->setActive(false);
    EXPECT_FALSE(p->isAlive()) << "hiding clears the effect";
}

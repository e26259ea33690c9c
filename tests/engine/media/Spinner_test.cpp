#include "engine/media/Spinner.h"

#include <vector>

#include <gtest/gtest.h>

#include "MediaFixture.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

struct SpinnerTest : mediatest::MediaTest {};

}  // namespace

// The angle reads the object's own rotation, so it shows the turn made, whatever the
// starting pose and axis, and wraps past a full turn.
TEST_F(SpinnerTest, TurnsAtItsRateFromWhereverItStartedAndWraps) {
    struct Case {
        const char* what;
        glm::vec3 axis;
        float rate;
        glm::vec3 startEuler;
        double seconds;
        float angle;
    };
    const std::vector<Case> cases = {
        {"slow turntable", {0, 1, 0}, 12, {0, 215, 0}, 2.5, 30},
        {"past a whole turn", {0, 1, 0}, 90, {0, 0, 0}, 5.0, 90},
        {"the other way round", {0, 1, 0}, -30, {0, 0, 0}, 1.0, 330},
        {"about a tilted start and another axis", {1, 0, 0}, 45, {0, 40, 10}, 1.0, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* o = object();
        o->transform().setLocalEulerAngles(c.startEuler);
        auto* spin = o->addComponent<Spinner>();
        spin->axis = c.axis;
        spin->degreesPerSecond = c.rate;
        frames(1);  // starts, and turns one frame
        const float first = spin->angle();
        seconds(c.seconds);
        EXPECT_NEAR(std::fmod(spin->angle() - first + 360.0f, 360.0f), c.angle, 0.05f);
    }
}

TEST_F(SpinnerTest, StandsStillWhileGameTimeDoes) {
    auto* spin = object()->addComponent<Spinner>();
    frames(1);
    const float before = spin->angle();
    Time::setTimeScale(0.0f);
    seconds(1.0);
    Time::setTimeScale(1.0f);
    EXPECT_FLOAT_EQ(spin->angle(), before);
}

#include <gtest/gtest.h>

#include "PhysicsFixture.h"

using namespace engine;

namespace {

using Events = std::vector<std::string>;

// A visitor body that stays where it is put: no gravity, so only code moves it.
GameObject* visitor(const std::string& name, glm::vec3 pos) {
    GameObject* o = PhysicsTest::sphere(name, pos, 0.3f, 1.0f);
    o->getComponent<Rigidbody>()->setUseGravity(false);
    return o;
}

// Does one thing to the other side (or to itself) on its first contact or zone entry.
struct Meddler : Component {
    enum class Act { DestroyOther, DestroySelf, HideOther, HideSelf } act = Act::DestroyOther;
    int heard = 0;
    void meddle(GameObject* other) {
        if (heard++) return;
        switch (act) {
            case Act::DestroyOther: destroy(other); break;
            case Act::DestroySelf: destroy(gameObject()); break;
            case Act::HideOther: other->setActive(false); break;
            case Act::HideSelf: gameObject()->setActive(false); break;
        }
    }
    void onCollisionEnter(const Collision& c) override { meddle(c.gameObject); }
    void onTriggerEnter(Collider& other) override { meddle(other.gameObject()); }
};

}  // namespace

TEST_F(PhysicsTest, CollisionEntersOnceWithContactAndSpeedThenExitsOnSeparation) {
    GameObject* floor = ground();
    auto* floorEars = floor->addComponent<Listener>();
    GameObject* ball = sphere("Ball", {0, 3, 0}, 0.5f, 1.0f);
    auto* ballEars = ball->addComponent<Listener>();
    steps(150);
    ASSERT_EQ(ballEars->events, (Events{"enter:Ground"}));
    ASSERT_EQ(floorEars->events, (Events{"enter:Ball"}));

    const Collision& seenByBall = ballEars->enters[0];
    EXPECT_EQ(seenByBall.rigidbody, nullptr);
    EXPECT_EQ(seenByBall.gameObject, floor);
    ASSERT_FALSE(seenByBall.contacts.empty());
    // Where they meet, give or take the overlap of one step's fall (0.14 m at 7 m/s).
    EXPECT_NEAR(seenByBall.contacts[0].point.y, 0.0f, 0.08f);
    EXPECT_NEAR(seenByBall.contacts[0].normal.y, 1.0f, 1e-3f);
    // Fell 2.5 m: about 7 m/s, upward relative to the ball.
    EXPECT_NEAR(seenByBall.relativeVelocity.y, 7.0f, 0.3f);

    const Collision& seenByFloor = floorEars->enters[0];
    EXPECT_EQ(seenByFloor.rigidbody, ball->getComponent<Rigidbody>());
    EXPECT_NEAR(seenByFloor.contacts[0].normal.y, -1.0f, 1e-3f);
    EXPECT_NEAR(seenByFloor.relativeVelocity.y, -7.0f, 0.3f);

    ball->getComponent<Rigidbody>()->addForce({0, 6, 0}, ForceMode::VelocityChange);
    steps(10);
    EXPECT_EQ(ballEars->events, (Events{"enter:Ground", "exit:Ground"}));
    EXPECT_EQ(floorEars->events, (Events{"enter:Ball", "exit:Ball"}));
}

TEST_F(PhysicsTest, ChildColliderContactsReachTheBodysObjectEvenWhenDisabled) {
    GameObject* floor = ground();
    auto* floorEars = floor->addComponent<Listener>();
    GameObject* car = GameObject::create("Car");
    car->transform().setPosition({0, 2, 0});
    car->addComponent<Rigidbody>();
    auto* carEars = car->addComponent<Listener>();
    carEars->setEnabled(false);  // contacts still arrive, as scripts switched off rely on
    GameObject* bumper = box("Bumper", {0, 2, 0}, {2, 0.5f, 1}, 0.0f, car);
    auto* bumperEars = bumper->addComponent<Listener>();
    steps(100);
    EXPECT_EQ(carEars->events, (Events{"enter:Ground"}));
    EXPECT_EQ(bumperEars->events, (Events{"enter:Ground"}));
    ASSERT_EQ(floorEars->events, (Events{"enter:Bumper"}));
    EXPECT_EQ(floorEars->enters[0].gameObject, car);  // the body's object, not the part's
    EXPECT_EQ(floorEars->enters[0].collider, bumper->getComponent<BoxCollider>());
}

TEST_F(PhysicsTest, TriggerEntersOncePerEntryAndExitsOnLeaving) {
    GameObject* zone = trigger("Zone", {0, 0, 0}, {2, 2, 2});
    auto* zoneEars = zone->addComponent<Listener>();
    GameObject* v = visitor("Visitor", {-3, 0, 0});
    auto* visitorEars = v->addComponent<Listener>();
    Rigidbody* rb = v->getComponent<Rigidbody>();

    rb->setVelocity({5, 0, 0});
    steps(60);  // through the zone and out
    rb->setVelocity({-5, 0, 0});
    steps(60);  // and back
    EXPECT_EQ(zoneEars->events, (Events{"tenter:Visitor", "texit:Visitor", "tenter:Visitor", "texit:Visitor"}));
    EXPECT_EQ(visitorEars->events, (Events{"tenter:Zone", "texit:Zone", "tenter:Zone", "texit:Zone"}));
    EXPECT_NEAR(v->transform().position().x, -3.0f, 0.01f);  // passed through, never pushed
}

TEST_F(PhysicsTest, BodyAsleepInsideATriggerStaysInside) {
    ground();
    GameObject* zone = trigger("Zone", {0, 1, 0}, {4, 2, 4});
    auto* zoneEars = zone->addComponent<Listener>();
    GameObject* crate = box("Crate", {0, 0.5f, 0}, {0.5f, 0.5f, 0.5f}, 1.0f);
    steps(300);
    EXPECT_TRUE(crate->getComponent<Rigidbody>()->isSleeping());
    EXPECT_EQ(zoneEars->events, (Events{"tenter:Crate"}));
}

namespace {
enum class Leave { DisableCollider, HideVisitor, DestroyVisitor, DisableZone, HideZone };
struct LeaveCase {
    Leave how;
    Events zoneHears;
    Events visitorHears;
};
class TriggerLeaving : public PhysicsTest, public ::testing::WithParamInterface<LeaveCase> {};
}  // namespace

TEST_P(TriggerLeaving, EndsWithOneExitForWhoeverIsStillThere) {
    const LeaveCase& c = GetParam();
    GameObject* zone = trigger("Zone", {0, 0, 0}, {2, 2, 2});
    auto* zoneEars = zone->addComponent<Listener>();
    GameObject* v = visitor("Visitor", {0, 0, 0});
    auto* visitorEars = v->addComponent<Listener>();
    steps(3);
    ASSERT_EQ(zoneEars->events, (Events{"tenter:Visitor"}));

    switch (c.how) {
        case Leave::DisableCollider: v->getComponent<SphereCollider>()->setEnabled(false); break;
        case Leave::HideVisitor: v->setActive(false); break;
        case Leave::DestroyVisitor: destroy(v); break;
        case Leave::DisableZone: zone->getComponent<BoxCollider>()->setEnabled(false); break;
        case Leave::HideZone: zone->setActive(false); break;
    }
    steps(3);
    EXPECT_EQ(zoneEars->events, c.zoneHears);
    if (c.how != Leave::DestroyVisitor) {
        EXPECT_EQ(visitorEars->events, c.visitorHears);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Physics, TriggerLeaving,
    ::testing::Values(
        // A hidden or destroyed side hears nothing; a disabled collider's object still does.
        LeaveCase{Leave::DisableCollider, {"tenter:Visitor", "texit:Visitor"}, {"tenter:Zone", "texit:Zone"}},
        LeaveCase{Leave::HideVisitor, {"tenter:Visitor", "texit:Visitor"}, {"tenter:Zone"}},
        LeaveCase{Leave::DestroyVisitor, {"tenter:Visitor", "texit:Visitor"}, {}},
        LeaveCase{Leave::DisableZone, {"tenter:Visitor", "texit:Visitor"}, {"tenter:Zone", "texit:Zone"}},
        LeaveCase{Leave::HideZone, {"tenter:Visitor"}, {"tenter:Zone", "texit:Zone"}}));

TEST_F(PhysicsTest, ReenabledColliderInsideAZoneEntersAgain) {
    GameObject* zone = trigger("Zone", {0, 0, 0}, {2, 2, 2});
    auto* zoneEars = zone->addComponent<Listener>();
    GameObject* v = visitor("Visitor", {0, 0, 0});
    auto* col = v->getComponent<SphereCollider>();
    steps(2);
    col->setEnabled(false);
    steps(2);
    col->setEnabled(true);
    steps(2);
    EXPECT_EQ(zoneEars->events, (Events{"tenter:Visitor", "texit:Visitor", "tenter:Visitor"}));
}

namespace {
struct MeddleCase {
    Meddler::Act act;
    bool trigger;
    Events hostHears;   // without the "t" of trigger events
    Events firstHears;  // the guest meddled with
};
class MeddlingCallback : public PhysicsTest, public ::testing::WithParamInterface<MeddleCase> {};

Events plain(Events e) {
    for (auto& s : e) {
        if (s[0] == 't') s.erase(0, 1);
    }
    return e;
}
}  // namespace

// Also run under the sanitizer build: a callback that destroys or hides either side while
// more callbacks of the same step are queued must leave nothing dangling, and nobody
// hears an exit without its enter.
TEST_P(MeddlingCallback, LeavesEveryoneConsistent) {
    const MeddleCase& c = GetParam();
    GameObject* host = c.trigger ? trigger("Host", {0, 0, 0}, {2, 2, 2}) : ground();
    host->setName("Host");
    auto* meddler = host->addComponent<Meddler>();
    meddler->act = c.act;
    host->addComponent<Listener>()->sink = &hostLog;  // either side may be destroyed
    // Two guests arrive in the same step; the first is heard of first.
    GameObject* a = c.trigger ? visitor("A", {0.6f, 0, 0}) : sphere("A", {-1, 0.6f, 0}, 0.5f, 1.0f);
    a->addComponent<Listener>()->sink = &guestLog;
    if (c.trigger) {
        visitor("B", {-0.6f, 0, 0});
    } else {
        sphere("B", {1, 0.6f, 0}, 0.5f, 1.0f);
    }
    steps(20);
    steps(20);
    EXPECT_EQ(plain(hostLog), c.hostHears);
    EXPECT_EQ(plain(guestLog), c.firstHears);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, MeddlingCallback,
    ::testing::ValuesIn([] {
        std::vector<MeddleCase> v;
        for (bool trig : {false, true}) {
            v.push_back({Meddler::Act::DestroyOther, trig, {"enter:A", "enter:B", "exit:A"}, {"enter:Host"}});
            v.push_back({Meddler::Act::DestroySelf, trig, {"enter:A", "enter:B"}, {"enter:Host", "exit:Host"}});
            v.push_back({Meddler::Act::HideOther, trig, {"enter:A", "exit:A", "enter:B"}, {}});
            // Hidden by the meddler before its own listener hears of anything.
            v.push_back({Meddler::Act::HideSelf, trig, {}, {}});
        }
        return v;
    }()));

TEST_F(PhysicsTest, TriggerCarriedByABodyFindsStaticGeometryAhead) {
    // A detector volume in front of a vehicle notices a building it drives toward.
    GameObject* building = box("Building", {0, 1, 10}, {4, 2, 2});
    GameObject* car = GameObject::create("Car");
    car->addComponent<Rigidbody>()->setUseGravity(false);
    box("Body", {0, 0, 0}, {1.8f, 1.4f, 4}, 0.0f, car);
    GameObject* detector = trigger("Detector", {0, 0, 5}, {2, 1, 4});
    detector->setParent(car);
    auto* carEars = car->addComponent<Listener>();
    auto* buildingEars = building->addComponent<Listener>();
    car->getComponent<Rigidbody>()->setVelocity({0, 0, 5});
    steps(20);  // 2 m: the detector's front at 9 reaches the wall at 9
    EXPECT_TRUE(carEars->events.empty());
    steps(20);
    EXPECT_EQ(carEars->events, (Events{"tenter:Building"}));
    EXPECT_EQ(buildingEars->events, (Events{"tenter:Detector"}));
    EXPECT_NEAR(detector->transform().position().z, car->transform().position().z + 5, 1e-4f);
}

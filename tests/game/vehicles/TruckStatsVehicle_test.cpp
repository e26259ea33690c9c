/*
 * Runs the truck through damage, near misses, fuel, minimap, reset, trigger zones, brake lights
 * and tank tracks. The tests call the component's own handlers with hand-made contacts and
 * colliders instead of waiting for physics, then let simulated time pass and read the truck, the
 * HUD, the controller and the save data. Speed is set just before a handler runs, because the
 * handler judges the hit by it. Cooldowns and delayed payouts run on the same simulated clock, so
 * the order of driving, hitting and waiting is part of each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "TruckFixture.h"
#include "engine/core/Time.h"
#include "engine/media/AudioClipLibrary.h"
#include "engine/media/Animator.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Narrator.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/world/nav/NavMesh.h"
#include "engine/world/nav/NavMeshAgent.h"
#include "engine/store/Prefs.h"

using namespace vehtest;

TEST_F(TruckFixture, ACountedHitRefusesDamageForThreeSecondsInEitherDirection) {
    drive(30.0f);
    truck->GotHit();
    EXPECT_EQ(truck->TruckHealth, 85);
    EXPECT_EQ(healthText->text, "85%");
    EXPECT_FLOAT_EQ(healthImage->fillAmount(), 0.85f);

    // -40 is fast enough to count, so the cooldown is what refuses this hit; the one at 2.9 s is
    // refused for the same reason.
    drive(-40.0f);
    truck->GotHit();
    seconds(2.9);
    drive(50.0f);
    truck->GotHit();
    EXPECT_EQ(truck->TruckHealth, 85);

    // This makes 3.1 s since the first hit. The refused hits did not restart the cooldown, so this
    // one costs another 15 and leaves 70.
    seconds(0.2);
    truck->GotHit();
    EXPECT_EQ(truck->TruckHealth, 70);
}

TEST_F(TruckFixture, HealthFallsBelowZeroAndEveryHitFromTheSeventhOffersTheRepair) {
    // Each hit takes 15 and nothing stops at zero: after six hits 100 - 90 = 10, after the seventh
    // -5.
    const int expected[] = {85, 70, 55, 40, 25, 10, -5, -20};
    int hit = 0;
    for (int health : expected) {
        drive(25.0f);
        truck->GotHit();
        ++hit;
        ASSERT_EQ(truck->TruckHealth, health) << "hit " << hit;
        // No offer up to hit six, then one more with each hit: a total of 1 after the seventh and
        // 2 after the eighth.
        EXPECT_EQ(repairOffers(), hit < 7 ? 0 : hit - 6) << "hit " << hit;
        // Outlasts the 3 s cooldown, so the next hit counts.
        seconds(3.1);
    }
    // The text shows the negative figure as it is, while the bar is held at empty.
    EXPECT_EQ(healthText->text, "-20%");
    EXPECT_FLOAT_EQ(healthImage->fillAmount(), 0.0f);
}

TEST_F(TruckFixture, GroundLayersNeverDamageNorPushButAWallDoes) {
    // Fast enough for a hit to count, so the layer is what decides in each case below.
    drive(60.0f);
    // The names serve as object name and layer name, so they must match the project's layers
    // exactly.
    for (const char* layer : {"Road", "Terrian", "Human"}) {
        engine::GameObject* ground = thing(layer, layer);
        truck->onCollisionEnter(contactWith(ground, {0, 5, 2}, {0, 0, -16}));
        EXPECT_EQ(truck->TruckHealth, 100) << layer;
    }
    // None of the ground contacts started a cooldown, or this hit would be refused and the health
    // would stay at 100.
    truck->onCollisionEnter(contactWith(thing("Wall", "BigBuildings"), {0, 5, 2}, {0, 0, -16}));
    EXPECT_EQ(truck->TruckHealth, 85);
    EXPECT_FALSE(truck->soundPlaying()) << "only traffic makes the collision sound";
}

TEST_F(TruckFixture, ATrafficHitPlaysOneSoundAndPushesOnlyWhileNoneIsPlaying) {
    std::vector<engine::Ref<engine::AudioSource>> sounds;
    for (int i = 0; i < 8; ++i) {
        // These sources get no clip, so a sound ends as soon as time moves on.
        sounds.emplace_back(engine::GameObject::create("Crash")->addComponent<engine::AudioSource>());
    }
    gc->TruckCollisionSound = sounds;
    // The stored number stands for the sound played before, so the next pick has to differ from 3
    // and is written back here.
    engine::Prefs::setInt("RandomNum", 3);

    engine::GameObject* car = thing("Car", "TrafficVehicle");
    // The body has to be on the car before contactWith reads it, as the push acts on that body.
    auto* body = car->addComponent<engine::Rigidbody>();
    body->setMass(1000.0f);
    body->setUseGravity(false);
    drive(40.0f);
    truck->onCollisionEnter(contactWith(car, {0, 5, 3}, {0, 0, -10}));
    EXPECT_TRUE(truck->soundPlaying());
    EXPECT_NE(truck->lastSound(), 3);
    EXPECT_EQ(engine::Prefs::getInt("RandomNum"), truck->lastSound());
    // The push shows in the velocity after a physics step, so one frame runs before the check.
    run.frames(1, 0.02f);
    // 500 × 10 m/s of contact speed on 1000 kg, up and away from the truck.
    const glm::vec3 pushed = body->velocity();
    // 500 × 10 / 1000 gives 5 m/s; the tolerance leaves room for slight slowing during the frame.
    EXPECT_NEAR(glm::length(pushed), 5.0f, 0.1f);
    // The contact is at z 3 and the truck at z 0, so away from the truck means +z, although the
    // relative velocity points to -z.
    EXPECT_GT(pushed.z, 0.0f);
    EXPECT_GT(pushed.y, 0.0f);

    body->setVelocity(glm::vec3(0.0f));
    const int first = truck->lastSound();
    seconds(3.1);  // the cooldown, not the sound, is over: clips without a length end at once
    drive(40.0f);
    truck->onCollisionEnter(contactWith(car, {0, 5, 3}, {0, 0, -10}));
    EXPECT_NE(truck->lastSound(), first);
    // Two counted hits of 15 each: 100 - 30 = 70.
    EXPECT_EQ(truck->TruckHealth, 70);
}

TEST_F(TruckFixture, ASecondTrafficContactDuringTheSoundNeitherSoundsNorPushes) {
    engine::AudioClip clip;
    clip.name = "crash";
    // A clip with a length keeps its source busy for 2 s, so the second contact, one frame later,
    // falls within the sound.
    clip.length = 2.0f;
    run.rt().service<engine::AudioClipLibrary>().add(clip);
    std::vector<engine::Ref<engine::AudioSource>> sounds;
    for (int i = 0; i < 8; ++i) {
        auto* s = engine::GameObject::create("Crash")->addComponent<engine::AudioSource>();
        s->clip = "crash";
        sounds.emplace_back(s);
    }
    gc->TruckCollisionSound = sounds;
    engine::GameObject* car = thing("Car", "TrafficVehicle");
    auto* body = car->addComponent<engine::Rigidbody>();
    body->setUseGravity(false);
    drive(40.0f);
    truck->onCollisionEnter(contactWith(car, {0, 5, 3}, {0, 0, -10}));
    const int first = truck->lastSound();
    run.frames(1, 0.02f);
    // Stopping the car first means a second push would show as speed. Gravity is off, so without a
    // push it stays at exactly zero.
    body->setVelocity(glm::vec3(0.0f));
    truck->onCollisionEnter(contactWith(car, {0, 5, 3}, {0, 0, -10}));
    run.frames(1, 0.02f);
    EXPECT_EQ(truck->lastSound(), first);
    EXPECT_FLOAT_EQ(glm::length(body->velocity()), 0.0f);

    // Past the 2 s of the clip, the truck reports silence again without another contact.
    seconds(2.1);
    EXPECT_FALSE(truck->soundPlaying());
}

TEST_F(TruckFixture, AParkedVehicleIsNotHurtByTheDrivenOnesSpeed) {
    // Not registered as the player's vehicle and never given a speed, so it stands at 0 while the
    // truck does 80.
    game::TruckStatsVehicle* parked = makeVehicle("Parked", {20, 5, 0}, 1);
    drive(80.0f);
    // The contact goes to the parked vehicle. If the rule took the player's speed, this would cost
    // it 15.
    parked->onCollisionEnter(contactWith(thing("Wall", "Default"), {20, 5, 2}, {0, 0, -5}));
    EXPECT_EQ(parked->TruckHealth, 100);
}

TEST_F(TruckFixture, NearMissesPayAHundredEachAfterTwoSecondsAndNothingSlowOrInCooldown) {
    engine::GameObject* zone = thing("NearMissZone", "TrafficVehicle");
    auto* trigger = zone->getComponent<engine::BoxCollider>();
    trigger->setIsTrigger(true);
    auto& save = game::OV_SaveData::Instance();
    // The save data is a shared instance, so the count is set to zero before coins are compared.
    save.setCoins(0);

    // The boarding zone brushing a traffic car's solid body is no near miss.
    drive(120.0f);
    // This collider was left solid, which is the one thing that sets it apart from the zone used
    // below.
    truck->onTriggerExit(*thing("TrafficBody", "TrafficVehicle")->getComponent<engine::BoxCollider>());

    drive(99.0f);
    truck->onTriggerExit(*trigger);
    // Longer than the payout delay, so still having no coins means the slow pass was refused and
    // not just pending.
    seconds(2.2);
    EXPECT_EQ(save.Coins(), 0);
    EXPECT_FALSE(giftCoins->activeSelf());

    drive(100.0f);
    truck->onTriggerExit(*trigger);
    EXPECT_TRUE(giftCoins->activeSelf());
    seconds(1.0);
    // The second pass comes while the first is still waiting, and each keeps its own delay. With
    // passes at 0 s and 1 s there is nothing at 2.05 s, 100 coins at 2.15 s and 200 at 3.15 s,
    // when the gift display has gone as well.
    drive(130.0f);
    truck->onTriggerExit(*trigger);
    seconds(1.05);
    EXPECT_EQ(save.Coins(), 0) << "paid 2.1 s after the pass, not before";
    seconds(0.1);
    EXPECT_EQ(save.Coins(), 100);
    seconds(1.0);
    EXPECT_EQ(save.Coins(), 200);
    EXPECT_FALSE(giftCoins->activeSelf());

    // A counted hit starts the damage cooldown, which blocks near misses too, so the pass at 120
    // km/h pays nothing.
    drive(30.0f);
    truck->GotHit();
    drive(120.0f);
    truck->onTriggerExit(*trigger);
    seconds(2.2);
    EXPECT_EQ(save.Coins(), 200);
}

TEST_F(TruckFixture, TheEmptyTankOfferOpensOncePerEmptyTankAndOnlyWhileDriving) {
    // Not quite zero, yet it already counts as empty: the HUD shows 0% and the offer opens.
    truck->Fuel->setAmount(0.1f);
    // Three frames with an empty tank give one offer, because OnetimeFill is set with the first
    // and holds back the rest.
    run.frames(3, 0.02f);
    EXPECT_EQ(fuelOffers(), 1);
    EXPECT_TRUE(truck->OnetimeFill);
    EXPECT_EQ(fuelText->text, "0%");
    EXPECT_EQ(truck->TruckFuel, 0);

    truck->OnetimeFill = false;  // a refill or leaving the vehicle re-arms it
    // Outside the vehicle the empty tank is ignored and the offer is not used up, so it opens in
    // the first frame after inCar returns.
    gc->inCar = false;
    run.frames(2, 0.02f);
    EXPECT_EQ(fuelOffers(), 1);
    gc->inCar = true;
    run.frames(1, 0.02f);
    EXPECT_EQ(fuelOffers(), 2);

    // The text rounds 62.6 up to 63 while TruckFuel drops the fraction and keeps 62. The bar uses
    // the unrounded amount.
    truck->Fuel->setAmount(62.6f);
    run.frames(1, 0.02f);
    EXPECT_EQ(fuelText->text, "63%");
    EXPECT_EQ(truck->TruckFuel, 62);
    EXPECT_NEAR(fuelImage->fillAmount(), 0.626f, 1e-4f);
}

TEST_F(TruckFixture, TheTruckMinimapWidensAtSpeedAndSettlesBackAtOneHundred) {
    // Above 100 km/h the target is 150. The view eases towards it, so the check allows half a
    // degree.
    cruise(120.0f, 2.0f);
    EXPECT_NEAR(minimap->fieldOfView, 150.0f, 0.5f);

    // Below 35 km/h the target is 100, and easing stops once the view is within 0.01 of it. That
    // is where the upper bound comes from; the lower one shows that it never swings past.
    cruise(20.0f, 4.0f);
    EXPECT_LE(minimap->fieldOfView, 100.01f);
    EXPECT_GE(minimap->fieldOfView, 100.0f);
}

TEST_F(TruckFixture, FullRestoreHealsThisAndTheLastTruckAndFillsItsTank) {
    game::TruckStatsVehicle* other = makeVehicle("Other", {20, 5, 0}, 3);
    // The fixture makes the truck and the last active vehicle the same object; separating them
    // shows which one each part of the restore reaches.
    gc->LastActivePlayerTruck = other->gameObject();
    other->TruckHealth = 10;
    other->Fuel->setAmount(3.0f);
    truck->TruckHealth = 40;
    // Called on the truck, it heals both vehicles, and the tank it fills is the one of the last
    // active vehicle.
    truck->TruckHealthAndFuel();
    EXPECT_EQ(truck->TruckHealth, 100);
    EXPECT_EQ(other->TruckHealth, 100);
    EXPECT_FLOAT_EQ(other->Fuel->amount(), 100.0f);
    EXPECT_EQ(healthText->text, "100%");
    EXPECT_FLOAT_EQ(fuelImage->fillAmount(), 1.0f);
}

TEST_F(TruckFixture, ResetLiftsTheVehicleThreeMetresAndKeepsOnlyItsHeading) {
    engine::Transform& t = truck->Player->transform();
    // A pitch of 20 and a roll of -35 have to go, and the heading of 70 has to stay.
    t.setEulerAngles({20.0f, 70.0f, -35.0f});
    const glm::vec3 before = t.position();
    const glm::vec3 f0 = t.forward();
    truck->ResetCar();
    EXPECT_NEAR(t.position().y, before.y + 3.0f, 1e-4f);
    EXPECT_NEAR(t.position().x, before.x, 1e-4f);
    EXPECT_NEAR(t.up().y, 1.0f, 1e-4f);
    const glm::vec3 f = t.forward();
    // atan2 depends on the ratio of x and z alone. Pitch shortens both by the same factor, so the
    // headings can be compared although the vehicle was tilted before and is level now.
    EXPECT_NEAR(std::atan2(f.x, f.z), std::atan2(f0.x, f0.z), 1e-4f);
}

TEST_F(TruckFixture, AZoneTouchedByBodyAndBoardingZoneReactsOnceEachWay) {
    using engine::GameObject;
    GameObject* objective = GameObject::create("ObjectiveParent");
    objective->setActive(false);
    gc->ObjectiveParent = objective;
    gc->ObjectiveText = GameObject::create("ObjectiveText", objective)->addComponent<engine::Text>();
    GameObject* bid = thing("BidEnterPoint", "Default");
    bid->setTag("BidEnterPoint");
    auto* bidBox = bid->getComponent<engine::BoxCollider>();
    bidBox->setIsTrigger(true);
    auto& save = game::OV_SaveData::Instance();
    save.setCoins(0);
    GameObject* parking = thing("Parking", "Default");
    parking->setTag("VehicleParking");
    auto* parkingBox = parking->getComponent<engine::BoxCollider>();
    parkingBox->setIsTrigger(true);

    // The truck's body and its boarding zone can each report the same zone. Here the entrance
    // disables its own collider on the first report, so a second cannot follow.
    truck->onTriggerEnter(*bidBox);
    EXPECT_TRUE(objective->activeSelf());
    EXPECT_EQ(gc->ObjectiveText->text, "EXIT FROM TRUCK AND GO TO BIDDING POINT!");
    EXPECT_FALSE(bidBox->enabled()) << "the entrance fires once";
    // The message closes by itself after about 4 s.
    seconds(4.1);
    EXPECT_FALSE(objective->activeSelf());

    // Two reports of one arrival pay 4000 once. Paying for each would give 8000 here.
    truck->onTriggerEnter(*parkingBox);
    truck->onTriggerEnter(*parkingBox);
    EXPECT_EQ(save.Coins(), 4000);
    // Leaving is reported twice as well; after both, the next arrival pays again and brings the
    // total to 8000.
    truck->onTriggerExit(*parkingBox);
    truck->onTriggerExit(*parkingBox);
    truck->onTriggerEnter(*parkingBox);
    EXPECT_EQ(save.Coins(), 8000) << "a new arrival after leaving counts again";
}

TEST_F(TruckFixture, ThePawnShopBarriersAndPedestriansReactToTheTruck) {
    using engine::GameObject;
    GameObject* panel = GameObject::create("InstructionPanel");
    panel->setActive(false);
    gc->InstructionPanel = panel;
    gc->InstructionText = GameObject::create("InstructionText", panel)->addComponent<engine::Text>();
    // Each zone is on the Default layer and differs by its tag, which is what the truck reacts to.
    // thing() is static, so the lambda needs no capture.
    auto zoneOf = [](const char* tag) {
        GameObject* z = thing(tag, "Default");
        z->setTag(tag);
        auto* box = z->getComponent<engine::BoxCollider>();
        box->setIsTrigger(true);
        return box;
    };

    engine::BoxCollider* shop = zoneOf("PawanShop");
    truck->onTriggerEnter(*shop);
    EXPECT_EQ(gc->InstructionText->text, "GO INSIDE THE STORE AND SELL ITEMS TO THE SHOP KEEPER!");
    EXPECT_TRUE(panel->activeSelf());
    // The narrator is given the lower-case form of the sentence on the panel, in the male voice,
    // so both strings have to change together.
    EXPECT_TRUE(run.rt().service<engine::Narrator>().hasSaid("go inside the store and sell items to the shop keeper!",
                                                              engine::Narrator::Voice::Male));
    // The whole object is switched off here, whereas the bidding entrance loses just its collider.
    EXPECT_FALSE(shop->gameObject()->activeSelf()) << "the shop zone is used up";

    engine::BoxCollider* barrier = zoneOf("Barrier");
    auto* gate = barrier->gameObject()->addComponent<engine::Animator>();
    // The gate follows the truck: entering sets its "barrier" flag, leaving clears it, so it works
    // again for each pass.
    truck->onTriggerEnter(*barrier);
    EXPECT_TRUE(gate->getBool("barrier"));
    truck->onTriggerExit(*barrier);
    EXPECT_FALSE(gate->getBool("barrier"));

    engine::BoxCollider* walker = zoneOf("Human");
    auto* agent = walker->gameObject()->addComponent<engine::NavMeshAgent>();
    const auto& mesh = engine::NavMesh::current();
    // The walker's area mask changes while the truck is in its zone and returns to the Walkable
    // bit alone once it leaves.
    truck->onTriggerEnter(*walker);
    EXPECT_EQ(agent->areaMask, 1 << mesh.areaFromName("Nothing"));
    truck->onTriggerExit(*walker);
    EXPECT_EQ(agent->areaMask, 1 << mesh.areaFromName("Walkable"));
}

TEST_F(TruckFixture, BrakeLightsLightTheListedRendererAndTankTracksScrollAgainstTheMotion) {
    using engine::GameObject;
    GameObject* body = GameObject::create("Body", truck->gameObject());
    auto* paint = body->addComponent<engine::MeshRenderer>();
    // Created as a child of the painted body, so the body's own renderer has index 0 and this one
    // index 1, which BrakLightIndex selects. The paint must stay dark.
    auto* lights = GameObject::create("BrakeLights", body)->addComponent<engine::MeshRenderer>();
    truck->myBody = paint;
    truck->BrakLightIndex = 1;
    truck->OnBrakeDown();
    EXPECT_EQ(lights->emission, engine::Color(1, 1, 1, 1));
    EXPECT_EQ(paint->emission, engine::Color(0, 0, 0, 1));
    truck->OnBrakeUp();
    // Releasing the brake leaves a dim glow of a quarter brightness and not black.
    EXPECT_EQ(lights->emission, engine::Color(0.25f, 0.25f, 0.25f, 0.5f));

    game::TruckStatsVehicle* tank = makeVehicle("Tank", {40, 5, 0}, 15);
    // Switched off while the parts are attached and on again afterwards, so the tank comes up with
    // its chain and wheel lists filled.
    tank->gameObject()->setActive(false);
    GameObject* track = GameObject::create("TrackL", tank->gameObject());
    auto* belt = track->addComponent<engine::MeshRenderer>();
    // Both lists hold an empty slot on purpose: scrolling and turning have to pass over it.
    tank->TankChain = {track, nullptr};
    tank->TankWheel = {GameObject::create("Wheel", tank->gameObject()), nullptr};
    tank->gameObject()->setActive(true);
    engine::VehicleSceneManager::current().registerPlayerVehicle(tank->Player.get());
    cruise(18.0f, 1.0f, tank);
    // The scroll speed takes its sign from the direction and not its size from the road speed: 18
    // km/h gives -1 and -10 km/h gives 1.
    EXPECT_EQ(tank->chainScrollSpeed, -1.0f);
    EXPECT_NEAR(belt->textureOffset.y, -1.0f, 0.05f);
    cruise(-10.0f, 2.0f, tank);
    EXPECT_EQ(tank->chainScrollSpeed, 1.0f);
    // One second forwards moved the texture to -1; two seconds in reverse add 2 and bring it to
    // +1.
    EXPECT_NEAR(belt->textureOffset.y, 1.0f, 0.05f);
    // The exact angle does not matter, just that the wheel has turned away from its starting pose.
    EXPECT_GT(std::abs(glm::angle(tank->TankWheel[0]->transform().localRotation())), 0.1f);
}

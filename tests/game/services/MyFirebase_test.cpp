/*
 * Checks that remote-configuration values reach the right switches, that Firebase waits for an
 * internet connection, and that FireBase_Event names and logs its events. Values are placed on the
 * simulated server before MyFirebase is created; once the probe succeeds it fetches them, keeps
 * its own copy and passes them on to the AdsManager it was given. One table of keys and member
 * pointers drives the setup, the server contents and the checks. The FireBase_Event tests stand
 * apart and build their own runtime.
 */
#include "game/services/MyFirebase.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/AnalyticsLog.h"
#include "engine/platform/firebase/FirebaseApp.h"
#include "engine/platform/firebase/NetworkReachability.h"
#include "game/services/AdsFixture.h"
#include "game/services/AdsManager.h"
#include "game/services/FireBase_Event.h"

using game::AdsManager;
using game::MyFirebase;

namespace {

// One row of the remote-configuration table: the key field, the copy, the ad manager's switch.
struct Row {
    const char* key;
    // The member that holds the key's name, which makeFirebase fills from key above.
    std::string MyFirebase::*keyField;
    bool MyFirebase::*copy;
    bool AdsManager::*target;
};

// A boolean switch added here is covered by the wiring test without further code. Some rows join
// differently named members: CutSceneBool on the manager belongs to CutSceneString and
// CutSceneSwitch in MyFirebase. Each key also serves as a test name, so it must be unique and
// purely alphanumeric.
const Row kRows[] = {
    {"adSwitchFirebase", &MyFirebase::adSwitchFirebasestring, &MyFirebase::adSwitchFirebase, &AdsManager::adSwitchFirebase},
    {"AdMobBannerADSwitch", &MyFirebase::AdMobBannerADSwitchstring, &MyFirebase::AdMobBannerADSwitch, &AdsManager::AdMobBannerADSwitch},
    {"AdMobMRECADSwitch", &MyFirebase::AdMobMRECADSwitchstring, &MyFirebase::AdMobMRECADSwitch, &AdsManager::AdMobMRECADSwitch},
    {"AdMobInterstitialADSwitch", &MyFirebase::AdMobInterstitialADSwitchstring, &MyFirebase::AdMobInterstitialADSwitch,
     &AdsManager::AdMobInterstitialADSwitch},
    {"ADMobAppOpenADSwitch", &MyFirebase::ADMobAppOpenADSwitchstring, &MyFirebase::ADMobAppOpenADSwitch, &AdsManager::ADMobAppOpenADSwitch},
    {"MAXBannerADSwitch", &MyFirebase::MAXBannerADSwitchstring, &MyFirebase::MAXBannerADSwitch, &AdsManager::MAXBannerADSwitch},
    {"MAXMRECADSwitch", &MyFirebase::MAXMRECADSwitchstring, &MyFirebase::MAXMRECADSwitch, &AdsManager::MAXMRECADSwitch},
    {"MAXInterstitialADSwitch", &MyFirebase::MAXInterstitialADSwitchstring, &MyFirebase::MAXInterstitialADSwitch,
     &AdsManager::MAXInterstitialADSwitch},
    {"MAXAppOpenADSwitch", &MyFirebase::MAXAppOpenADSwitchstring, &MyFirebase::MAXAppOpenADSwitch, &AdsManager::MAXAppOpenADSwitch},
    {"CutSceneBool", &MyFirebase::CutSceneString, &MyFirebase::CutSceneSwitch, &AdsManager::CutSceneBool},
    {"ChangeflowBool", &MyFirebase::ChangeflowString, &MyFirebase::ChangeflowSwitch, &AdsManager::ChangeflowBool},
    {"BeforeGamePlayBool", &MyFirebase::BeforeGamePlayString, &MyFirebase::BeforeGamePlaySwitch, &AdsManager::BeforeGamePlayBool},
    {"ResumeAdBool", &MyFirebase::ResumeAdString, &MyFirebase::ResumeAdSwitch, &AdsManager::ResumeAdBool},
    {"AdWaitBool", &MyFirebase::AdWaitString, &MyFirebase::AdWaitSwitch, &AdsManager::AdWaitBool},
    {"AppOpenAfterIntBool", &MyFirebase::AppOpenAfterIntString, &MyFirebase::AppOpenAfterIntSwitch, &AdsManager::AppOpenAfterIntBool},
};

class MyFirebaseTest : public adstest::AdsFixture {
protected:
    // MyFirebase with every key named after its switch, writing into `ads`.
    MyFirebase* makeFirebase(AdsManager* ads) {
        engine::GameObject* o = engine::GameObject::create("MyFirebase");
        // Kept inactive until the keys and the manager are set, because activation starts the
        // component, which needs them for its fetch.
        o->setActive(false);
        auto* f = o->addComponent<MyFirebase>();
        for (const Row& r : kRows) f->*r.keyField = r.key;
        // The timer value is text and not a switch, so it is handled outside the table.
        f->TimmerValueString = "TimerValue";
        // May be null: the values are then kept only in MyFirebase's own copies.
        f->adsData = ads;
        o->setActive(true);
        return f;
    }
    engine::RemoteConfigServer& server() { return run.rt().service<engine::FirebaseApp>().remoteConfig().server(); }
};

class RemoteSwitchWiring : public MyFirebaseTest, public ::testing::WithParamInterface<Row> {};

// Runs once per key with that key alone set to true. If two keys were crossed, the wrong switch
// would come on and the right one stay off, so both mistakes show.
TEST_P(RemoteSwitchWiring, EachKeyReachesItsOwnSwitchAndNoOther) {
    AdsManager* ads = makeManager({}, false);
    // The others are sent as an explicit "false", so a switch that starts out true has to be
    // overwritten. Converting to std::string compares the characters and not the pointers.
    for (const Row& r : kRows) server().values[r.key] = r.key == std::string(GetParam().key) ? "true" : "false";
    server().values["TimerValue"] = "450";
    MyFirebase* firebase = makeFirebase(ads);
    seconds(1.0);
    // Ends the test here if the connection was never noted, instead of reporting a mismatch for
    // row after row.
    ASSERT_TRUE(firebase->IsInternet);
    for (const Row& r : kRows) {
        const bool on = r.key == std::string(GetParam().key);
        EXPECT_EQ(ads->*r.target, on) << r.key;
        EXPECT_EQ(firebase->*r.copy, on) << r.key;
    }
    // The number arrives as the same text in both objects, without conversion.
    EXPECT_EQ(ads->TimerValue, "450");
    EXPECT_EQ(firebase->TimmerValueSwitch, "450");
}

INSTANTIATE_TEST_SUITE_P(Keys, RemoteSwitchWiring, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.key); });

// Runs through three stages: offline, where the instance is published but Firebase stays
// untouched; online, where one probe initialises it and turns analytics on; and a repeated probe,
// which must not initialise it again.
TEST_F(MyFirebaseTest, FirebaseStartsOnlyAfterTheInternetProbeAndThenEnablesAnalytics) {
    AdsManager* ads = makeManager({}, false);
    run.rt().service<engine::NetworkReachability>().setOnline(false);
    MyFirebase* firebase = makeFirebase(ads);
    seconds(1.0);
    EXPECT_EQ(MyFirebase::instance(), firebase);
    EXPECT_EQ(run.rt().service<engine::FirebaseApp>().dependencyChecks(), 0);
    EXPECT_FALSE(firebase->firebaseInitialized());
    EXPECT_FALSE(run.rt().service<engine::FirebaseApp>().analyticsCollectionEnabled());
    run.rt().service<engine::NetworkReachability>().setOnline(true);
    // The probe is run again through the ad manager, whose InterNet call leads MyFirebase to
    // start.
    ads->InterNet();
    seconds(1.0);
    EXPECT_TRUE(firebase->firebaseInitialized());
    EXPECT_TRUE(run.rt().service<engine::FirebaseApp>().analyticsCollectionEnabled());
    EXPECT_TRUE(firebase->IsInternet);
    ads->InterNet();
    seconds(1.0);
    // Still 1 after the second successful probe, so the dependency check is not repeated.
    EXPECT_EQ(run.rt().service<engine::FirebaseApp>().dependencyChecks(), 1);
}

TEST_F(MyFirebaseTest, WithoutAnAdManagerTheValuesAreStillReadAndKept) {
    // "yes" is read as true, just as "true" is in the wiring test.
    server().values["adSwitchFirebase"] = "yes";
    MyFirebase* firebase = makeFirebase(nullptr);
    seconds(1.0);
    EXPECT_TRUE(firebase->IsInternet);
    EXPECT_TRUE(firebase->adSwitchFirebase);
}

struct LevelEventCase {
    void (game::FireBase_Event::*log)(const std::string&, int);
    const char* name;
};

// The name is built from the event's prefix, the mode, "_Level_" and the number: "Career" and 3
// give LevelStarted_Career_Level_3.
TEST(FireBaseEvent, LevelEventNamesJoinTheModeAndTheLevelNumber) {
    // Declared before the game objects because they are created inside the current runtime.
    testsupport::TestRuntime run;
    auto* events = engine::GameObject::create("Events")->addComponent<game::FireBase_Event>();
    const LevelEventCase cases[] = {{&game::FireBase_Event::MissionOrLevelStartedEventLog, "LevelStarted_Career_Level_3"},
                                    {&game::FireBase_Event::MissionOrLevelFailEventLog, "LevelFail_Career_Level_3"},
                                    {&game::FireBase_Event::MissionOrLevelCompletedEventLog, "LevelComplete_Career_Level_3"},
                                    {&game::FireBase_Event::MissionOrLevelPauseEventLog, "LevelPaused_Career_Level_3"}};
    for (const LevelEventCase& c : cases) {
        (events->*c.log)("Career", 3);
        EXPECT_EQ(run.rt().service<engine::AnalyticsLog>().count(c.name), 1) << c.name;
    }
}

// Unlike a second AdsManager, a later FireBase_Event stays in the scene and can still log; it is
// just not what instance() returns.
TEST(FireBaseEvent, TheFirstOneIsPublishedAndALaterOneIsNeitherPublishedNorDestroyed) {
    testsupport::TestRuntime run;
    auto* first = engine::GameObject::create("First")->addComponent<game::FireBase_Event>();
    auto* second = engine::GameObject::create("Second")->addComponent<game::FireBase_Event>();
    // Gives a pending destruction the chance to happen, so finding the second object afterwards
    // means something.
    run.frames(1);
    EXPECT_EQ(game::FireBase_Event::instance(), first);
    EXPECT_NE(run.rt().scenes().find("/Second"), nullptr);
    second->Log_FB_Event("GP_Pause");
    EXPECT_EQ(run.rt().service<engine::AnalyticsLog>().count("GP_Pause"), 1);
}

}  // namespace

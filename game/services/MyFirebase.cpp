/*
 * Brings Firebase up through a chain of asynchronous steps: an internet probe, the dependency
 * check, the defaults, a fetch, activation, and finally a copy of the values into this component
 * and the ad manager. Each step starts the following one once its own wait or callback is over,
 * and remoteFetch joins the chain at the defaults. The table kSwitches drives both the copying and
 * the fallback, so the two cover the same switches.
 */
#include "game/services/MyFirebase.h"

#include <array>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/firebase/FirebaseApp.h"
#include "engine/platform/firebase/WebRequest.h"
#include "game/services/AdsManager.h"
#include "game/services/InstanceSlot.h"

namespace game {

namespace {

// One row of the key table: the key field, the copy kept here, the ad manager's switch.
struct SwitchRow {
    // Member pointers let a single loop read the key, store the copy and set the ad manager's
    // switch, without a line of code per switch.
    std::string MyFirebase::*key;
    bool MyFirebase::*copy;
    bool AdsManager::*target;
};

// The array size must match the number of rows. A larger size would leave rows of null member
// pointers, which the loops below would then dereference; a smaller one does not compile.
constexpr std::array<SwitchRow, 15> kSwitches{{
    {&MyFirebase::adSwitchFirebasestring, &MyFirebase::adSwitchFirebase, &AdsManager::adSwitchFirebase},
    {&MyFirebase::AdMobBannerADSwitchstring, &MyFirebase::AdMobBannerADSwitch, &AdsManager::AdMobBannerADSwitch},
    {&MyFirebase::AdMobMRECADSwitchstring, &MyFirebase::AdMobMRECADSwitch, &AdsManager::AdMobMRECADSwitch},
    {&MyFirebase::AdMobInterstitialADSwitchstring, &MyFirebase::AdMobInterstitialADSwitch,
     &AdsManager::AdMobInterstitialADSwitch},
    {&MyFirebase::ADMobAppOpenADSwitchstring, &MyFirebase::ADMobAppOpenADSwitch, &AdsManager::ADMobAppOpenADSwitch},
    {&MyFirebase::MAXBannerADSwitchstring, &MyFirebase::MAXBannerADSwitch, &AdsManager::MAXBannerADSwitch},
    {&MyFirebase::MAXMRECADSwitchstring, &MyFirebase::MAXMRECADSwitch, &AdsManager::MAXMRECADSwitch},
    {&MyFirebase::MAXInterstitialADSwitchstring, &MyFirebase::MAXInterstitialADSwitch,
     &AdsManager::MAXInterstitialADSwitch},
    {&MyFirebase::MAXAppOpenADSwitchstring, &MyFirebase::MAXAppOpenADSwitch, &AdsManager::MAXAppOpenADSwitch},
    {&MyFirebase::CutSceneString, &MyFirebase::CutSceneSwitch, &AdsManager::CutSceneBool},
    {&MyFirebase::ChangeflowString, &MyFirebase::ChangeflowSwitch, &AdsManager::ChangeflowBool},
    {&MyFirebase::BeforeGamePlayString, &MyFirebase::BeforeGamePlaySwitch, &AdsManager::BeforeGamePlayBool},
    {&MyFirebase::ResumeAdString, &MyFirebase::ResumeAdSwitch, &AdsManager::ResumeAdBool},
    {&MyFirebase::AdWaitString, &MyFirebase::AdWaitSwitch, &AdsManager::AdWaitBool},
    {&MyFirebase::AppOpenAfterIntString, &MyFirebase::AppOpenAfterIntSwitch, &AdsManager::AppOpenAfterIntBool},
}};

// With no default case, a compiler can warn when an enumerator is not handled; the "?" covers a
// value outside the enumeration.
const char* statusName(engine::FirebaseApp::DependencyStatus s) {
    using S = engine::FirebaseApp::DependencyStatus;
    switch (s) {
        case S::Available: return "Available";
        case S::UnavailableDisabled: return "UnavailableDisabled";
        case S::UnavailableInvalid: return "UnavailableInvalid";
        case S::UnavailableMissing: return "UnavailableMissing";
        case S::UnavailablePermission: return "UnavailablePermission";
        case S::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case S::UnavailableUpdating: return "UnavailableUpdating";
        case S::UnavailableOther: return "UnavailableOther";
    }
    return "?";
}

}  // namespace

MyFirebase* MyFirebase::instance() { return InstanceSlot<MyFirebase>::get(); }

void MyFirebase::awake() { engine::dontDestroyOnLoad(gameObject()); }

void MyFirebase::start() {
    // The slot is filled here and not in awake, so instance() can still be null while other
    // components wake. A copy that starts later takes the slot over.
    InstanceSlot<MyFirebase>::current().instance.reset(this);
    startProbe();
}

// Sends a HEAD request and suspends until it is done, then goes on to InitializeFirebase only if
// it succeeded. A failed probe is not repeated here and writes no fallback, so the ad manager's
// switches keep the values they had.
engine::Routine MyFirebase::CheckInternetAndInitialize() {
    const std::shared_ptr<engine::WebRequest> request = engine::WebRequest::head(InternetProbeUrl);
    // The predicate holds a plain pointer; the shared_ptr above stays in the coroutine's frame
    // across the wait and keeps the request alive for it.
    engine::WebRequest* probe = request.get();
    engine::WaitUntil finished([probe] { return probe->isDone(); });
    co_await std::move(finished);
    if (request->result() == engine::WebRequest::Result::Success) {
        InitializeFirebase();
    } else {
        engine::log::warn("No internet connection. Firebase Remote Config will be skipped.");
    }
}

void MyFirebase::InitializeFirebase() {
    engine::FirebaseApp& firebase = engine::FirebaseApp::current();
    // The callback holds its own reference to the flag block, so its writes stay valid even if
    // this component is destroyed before the check ends.
    const std::shared_ptr<Shared> shared = shared_;
    const engine::Ref<MyFirebase> self(this);
    // Runs on the dependency check's worker thread: only the shared flags and Firebase's
    // thread-safe calls, never this component.
    firebase.checkAndFixDependenciesAsync([&firebase, shared, self](engine::FirebaseApp::DependencyStatus status) {
        if (status != engine::FirebaseApp::DependencyStatus::Available) {
            engine::log::error("Could not resolve all Firebase dependencies: {}", statusName(status));
            // Without the dependencies the chain ends: the initialized flag stays as it was and no
            // fallback is written.
            return;
        }
        shared->app.store(firebase.defaultInstance());
        // Stored after the app pointer: a thread that reads true here also sees the pointer
        // written before it.
        shared->isFirebaseInitialized.store(true);
        engine::log::info("Firebase is initialized successfully!");
        firebase.setAnalyticsCollectionEnabled(true);
        setDefaultsThenFetch(firebase, self);
    });
}

// Skips both the probe and the dependency check, and so leaves isFirebaseInitialized alone.
void MyFirebase::remoteFetch() { setDefaultsThenFetch(engine::FirebaseApp::current(), engine::Ref<MyFirebase>(this)); }

// Static, and given the component only as a Ref, because the dependency check calls it from its
// worker thread. The Ref is first examined inside the callback, which starts the fetch.
void MyFirebase::setDefaultsThenFetch(engine::FirebaseApp& firebase, engine::Ref<MyFirebase> self) {
    try {
        firebase.remoteConfig().setDefaultsAsync({}, [self] {
            // The component may be gone by the time the defaults are set; the Ref then tests as
            // empty and the chain stops.
            if (!self) return;
            engine::log::info("RemoteConfig configured and ready!");
            self->FetchDataAsync();
        });
    } catch (const std::exception& e) {
        // An exception from this call is logged and no fallback is written.
        engine::log::warn("RemoteConfig initialization failed: {}", e.what());
    }
}

void MyFirebase::FetchDataAsync() {
    engine::log::info("Fetching data...");
    const engine::Ref<MyFirebase> self(this);
    engine::FirebaseApp::current().remoteConfig().fetchAsync(0.0, [self](const engine::FetchTask& task) {
        if (self) self->FetchComplete(task);
    });
}

// Picks what follows a fetch in two stages. The task's own state is logged, and a fault writes its
// fallback; then the configuration's last fetch status decides whether to go on, and only Success
// leads to activation.
void MyFirebase::FetchComplete(const engine::FetchTask& task) {
    if (task.isCanceled) {
        engine::log::info("Fetch canceled.");
    } else if (task.isFaulted) {
        engine::log::info("Fetch encountered an error.");
        writeFallback(Fallback::Fault);
    } else if (task.isCompleted) {
        engine::log::info("Fetch completed successfully!");
    }
    engine::RemoteConfig& config = engine::FirebaseApp::current().remoteConfig();
    switch (config.info().lastFetchStatus) {
        case engine::LastFetchStatus::Pending:
        case engine::LastFetchStatus::NoFetchYet:
            engine::log::info("Latest Fetch call still pending.");
            // Nothing is activated or copied on this path, and it adds no fallback of its own.
            return;
        case engine::LastFetchStatus::Failure:
            engine::log::info("RemoteConfig Fetch failed.");
            writeFallback(Fallback::Failure);
            return;
        case engine::LastFetchStatus::Success: break;
    }
    const engine::Ref<MyFirebase> self(this);
    // Fetched values become readable through getValue only once activated, so the copying waits
    // for this callback. The bool is ignored: activation can report false merely because nothing
    // new was activated, and the values are copied either way.
    config.activateAsync([self](bool) {
        if (!self) return;
        const auto when = engine::FirebaseApp::current().remoteConfig().info().fetchTime;
        engine::log::info("Remote data loaded (last fetch time {}).", when ? engine::Clock::formatIso8601(*when) : "never");
        self->showFetchData();
    });
}

// Reads every key in table order, writing this component's copy first and the ad manager's switch
// next. With no ad manager assigned, the copies are still updated.
void MyFirebase::showFetchData() {
    const engine::RemoteConfig& config = engine::FirebaseApp::current().remoteConfig();
    AdsManager* ads = adsData.get();
    try {
        for (const SwitchRow& row : kSwitches) {
            // The conversion can throw on a value that is not a boolean. If the fourth row throws,
            // the first three copies already hold new values and the remaining ones keep their old
            // ones.
            const bool on = config.getValue(this->*row.key).booleanValue();
            this->*row.copy = on;
            if (ads) ads->*row.target = on;
        }
        TimmerValueSwitch = config.getValue(TimmerValueString).stringValue();
        if (ads) ads->TimerValue = TimmerValueSwitch;
        // Reached only when every value was read and converted. Nothing in this class sets it back
        // to false, so a later failed fetch leaves it true.
        IsInternet = true;
    } catch (const engine::RemoteConfigValueError& e) {
        engine::log::warn("Error fetching remote config value: {}", e.what());
        // Overwrites whatever the interrupted loop had put into the ad manager, so its switches do
        // not end up half new and half old.
        writeFallback(Fallback::ReadError);
    }
}

// Changes only the ad manager's switches: this component's copies and TimerValue stay as they are.
// Failure and ReadError both turn every switch on.
void MyFirebase::writeFallback(Fallback kind) {
    AdsManager* ads = adsData.get();
    if (!ads) return;
    for (const SwitchRow& row : kSwitches) ads->*row.target = true;
    // A faulted fetch keeps the MAX banner, the cooldown and the app-open after an
    // interstitial off.
    if (kind == Fallback::Fault) {
        // These must follow the loop above, which would otherwise turn them on again.
        ads->MAXBannerADSwitch = false;
        ads->AdWaitBool = false;
        ads->AppOpenAfterIntBool = false;
    }
}

// CheckInternetAndInitialize is registered through startProbe, because the coroutine it returns
// has to be handed to startRoutine. The initialized flag is exposed read-only, since it belongs to
// the dependency check's callback.
void MyFirebase::reflect(engine::TypeBuilder<MyFirebase>& b) {
    b.field("adSwitchFirebasestring", &MyFirebase::adSwitchFirebasestring)
        .field("AdMobBannerADSwitchstring", &MyFirebase::AdMobBannerADSwitchstring)
        .field("AdMobMRECADSwitchstring", &MyFirebase::AdMobMRECADSwitchstring)
        .field("AdMobInterstitialADSwitchstring", &MyFirebase::AdMobInterstitialADSwitchstring)
        .field("ADMobAppOpenADSwitchstring", &MyFirebase::ADMobAppOpenADSwitchstring)
        .field("MAXBannerADSwitchstring", &MyFirebase::MAXBannerADSwitchstring)
        .field("MAXMRECADSwitchstring", &MyFirebase::MAXMRECADSwitchstring)
        .field("MAXInterstitialADSwitchstring", &MyFirebase::MAXInterstitialADSwitchstring)
        .field("MAXAppOpenADSwitchstring", &MyFirebase::MAXAppOpenADSwitchstring)
        .field("CutSceneString", &MyFirebase::CutSceneString)
        .field("ChangeflowString", &MyFirebase::ChangeflowString)
        .field("BeforeGamePlayString", &MyFirebase::BeforeGamePlayString)
        .field("ResumeAdString", &MyFirebase::ResumeAdString)
        .field("AdWaitString", &MyFirebase::AdWaitString)
        .field("AppOpenAfterIntString", &MyFirebase::AppOpenAfterIntString)
        .field("TimmerValueString", &MyFirebase::TimmerValueString)
        .field("adSwitchFirebase", &MyFirebase::adSwitchFirebase)
        .field("AdMobBannerADSwitch", &MyFirebase::AdMobBannerADSwitch)
        .field("AdMobMRECADSwitch", &MyFirebase::AdMobMRECADSwitch)
        .field("AdMobInterstitialADSwitch", &MyFirebase::AdMobInterstitialADSwitch)
        .field("ADMobAppOpenADSwitch", &MyFirebase::ADMobAppOpenADSwitch)
        .field("MAXBannerADSwitch", &MyFirebase::MAXBannerADSwitch)
        .field("MAXMRECADSwitch", &MyFirebase::MAXMRECADSwitch)
        .field("MAXInterstitialADSwitch", &MyFirebase::MAXInterstitialADSwitch)
        .field("MAXAppOpenADSwitch", &MyFirebase::MAXAppOpenADSwitch)
        .field("CutSceneSwitch", &MyFirebase::CutSceneSwitch)
        .field("ChangeflowSwitch", &MyFirebase::ChangeflowSwitch)
        .field("BeforeGamePlaySwitch", &MyFirebase::BeforeGamePlaySwitch)
        .field("ResumeAdSwitch", &MyFirebase::ResumeAdSwitch)
        .field("AdWaitSwitch", &MyFirebase::AdWaitSwitch)
        .field("AppOpenAfterIntSwitch", &MyFirebase::AppOpenAfterIntSwitch)
        .field("TimmerValueSwitch", &MyFirebase::TimmerValueSwitch)
        .field("adsData", &MyFirebase::adsData)
        .field("IsInternet", &MyFirebase::IsInternet)
        .field("InternetProbeUrl", &MyFirebase::InternetProbeUrl)
        .readOnly("isFirebaseInitialized", &MyFirebase::firebaseInitialized)
        .op("InitializeFirebase", &MyFirebase::InitializeFirebase)
        .op("remoteFetch", &MyFirebase::remoteFetch)
        .op("FetchDataAsync", &MyFirebase::FetchDataAsync)
        .op("showFetchData", &MyFirebase::showFetchData)
        .op("CheckInternetAndInitialize", &MyFirebase::startProbe);
}

}  // namespace game

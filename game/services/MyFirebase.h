#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"

namespace engine {
class FirebaseApp;
struct FetchTask;
}  // namespace engine

namespace game {

class AdsManager;

// Starts Firebase once the device can reach the internet, fetches the remote
// configuration and copies it into the ad manager's switches, with fixed fallbacks
// when the fetch fails. It survives scene loads; there is no duplicate check.
//
// The dependency check's continuation runs off the main thread. That part touches
// nothing of this component: it works on a shared flag block and on Firebase's
// thread-safe calls, and every later step comes back to the main thread, where all the
// writes into AdsManager happen.
class MyFirebase : public engine::Component {
public:
    static MyFirebase* instance();

    // Remote-configuration keys, one per value (set in the scene).
    std::string adSwitchFirebasestring;
    std::string AdMobBannerADSwitchstring;
    std::string AdMobMRECADSwitchstring;
    std::string AdMobInterstitialADSwitchstring;
    std::string ADMobAppOpenADSwitchstring;
    std::string MAXBannerADSwitchstring;
    std::string MAXMRECADSwitchstring;
    std::string MAXInterstitialADSwitchstring;
    std::string MAXAppOpenADSwitchstring;
    std::string CutSceneString;
    std::string ChangeflowString;
    std::string BeforeGamePlayString;
    std::string ResumeAdString;
    std::string AdWaitString;
    std::string AppOpenAfterIntString;
    std::string TimmerValueString;

    // The values last read successfully.
    bool adSwitchFirebase = false;
    bool AdMobBannerADSwitch = false;
    bool AdMobMRECADSwitch = false;
    bool AdMobInterstitialADSwitch = false;
    bool ADMobAppOpenADSwitch = false;
    bool MAXBannerADSwitch = false;
    bool MAXMRECADSwitch = false;
    bool MAXInterstitialADSwitch = false;
    bool MAXAppOpenADSwitch = false;
    bool CutSceneSwitch = false;
    bool ChangeflowSwitch = false;
    bool BeforeGamePlaySwitch = false;
    bool ResumeAdSwitch = false;
    bool AdWaitSwitch = false;
    bool AppOpenAfterIntSwitch = false;
    std::string TimmerValueSwitch;

    engine::Ref<AdsManager> adsData;
    bool IsInternet = false;
    // The public address the internet probe sends its HEAD request to.
    std::string InternetProbeUrl = "https://www.example.com/";

    void awake() override;
    void start() override;

    void InitializeFirebase();
    void remoteFetch();
    void FetchDataAsync();
    void FetchComplete(const engine::FetchTask& task);
    void showFetchData();
    engine::Routine CheckInternetAndInitialize();

    bool firebaseInitialized() const { return shared_->isFirebaseInitialized.load(); }

    static void reflect(engine::TypeBuilder<MyFirebase>& b);

private:
    // What the dependency check's continuation writes from its worker thread.
    struct Shared {
        std::atomic<bool> isFirebaseInitialized{false};
        std::atomic<const void*> app{nullptr};
    };
    enum class Fallback { Fault, Failure, ReadError };

    static void setDefaultsThenFetch(engine::FirebaseApp& firebase, engine::Ref<MyFirebase> self);
    void writeFallback(Fallback kind);
    void startProbe() { startRoutine(CheckInternetAndInitialize()); }

    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace game

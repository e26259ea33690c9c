/*
 * Starts both ad networks and handles consent, the internet panel, returns from the background and
 * the removal of ads. awake settles which component is the instance, and start lets only that one
 * go on. The first network's consent query, initialisation and loads are issued in one pass
 * without waiting for each other. MAX continues in onMaxSdkInitialized, which sets up its ads once
 * the SDK reports that it is ready.
 */
#include "game/services/AdsManager.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/media/AudioListener.h"
#include "engine/platform/Device.h"
#include "engine/platform/ads/AdMobConsent.h"
#include "engine/platform/ads/AdMobConsentForm.h"
#include "engine/platform/ads/AdMobSdk.h"
#include "engine/platform/ads/MaxSdk.h"
#include "engine/platform/firebase/NetworkReachability.h"
#include "engine/ui/Text.h"
#include "game/flow/StoreKeys.h"
#include "game/services/AdsManagerStatics.h"
#include "game/services/EditorLogger.h"
#include "game/services/MyFirebase.h"

namespace game {

AdsManager::Statics& AdsManager::statics() { return engine::Runtime::current().service<Statics>(); }

AdsManager* AdsManager::Instance() {
    // Asks for a runtime that may be absent, so callers get null instead of depending on one, as
    // statics() does.
    engine::Runtime* rt = engine::Runtime::currentOrNull();
    return rt ? rt->service<Statics>().Instance.get() : nullptr;
}

bool AdsManager::removeAds() const { return keys::read(keys::removeAds) == 1; }

void AdsManager::setTimeScale(float scale) { engine::Time::setTimeScale(scale); }

void AdsManager::setStatus(const std::string& text) {
    if (AdStatusText) AdStatusText->text = text;
}

engine::Routine AdsManager::afterRealSeconds(float seconds, void (AdsManager::*step)()) {
    // Waits in real time, so the step still comes while the time scale is 0.
    co_await engine::WaitRealSeconds(seconds);
    (this->*step)();
}

void AdsManager::awake() {
    Statics& s = statics();
    if (!s.Instance) {
        s.Instance.reset(this);
        engine::dontDestroyOnLoad(gameObject());
    } else {
        engine::destroy(gameObject());
    }
    // Copied in awake so that the ids are in place before start brings up MAX.
    maxID = Android_Max_ID;
}

void AdsManager::start() {
    // A copy that came with a scene is destroyed at the end of this frame; it must not
    // start the networks a second time or subscribe to their events.
    if (Instance() != this) return;

    if (IOS_InternetConnection) IOS_InternetConnection->setActive(false);
    if (Android_InternetConnection) Android_InternetConnection->setActive(true);

    engine::AdMobConsent::RequestParameters params;
    params.tagForUnderAgeOfConsent = false;
    params.debugGeography = engine::AdMobConsent::DebugGeography::EEA;
    params.testDeviceHashedIds = {""};
    engine::Ref<AdsManager> me = self();
    // The answer arrives later and may find the component gone, so the callback tests its
    // reference first.
    engine::AdMobConsent::current().update(params, [me](std::optional<engine::AdError> error) {
        if (me) me->OnConsentInfoUpdated(std::move(error));
    });

    // Has to precede the requests below, or the first loads in test mode would go out with the
    // configured ids.
    if (TestAd) applyTestAdUnits();

    engine::AdMobSdk& admob = engine::AdMobSdk::current();
    admob.initialize([] {});
    // Set before the first request, so that the events of every load below are raised on the main
    // thread.
    admob.setRaiseAdEventsOnMainThread(true);

    if (UsePreLoadRewarded) RequestAdMobRewarded();
    // The first interstitial and the app-open ad are requested in any case; the others depend on
    // their flags.
    RequestAdMobInterstitial(1);
    if (UseInterstitial2) RequestAdMobInterstitial(2);
    if (UseInterstitial3) RequestAdMobInterstitial(3);
    if (UsePreLoadRewardedInterstitial) RequestAdMobRewardedInterstitial();
    RequestAdMobAppOpen();

    MaxStart();
}

void AdsManager::applyTestAdUnits() {
    // Both banners and the medium rectangle share one test id. The MAX ids are not touched here,
    // so test mode changes only the first network.
    admobBannerAdUnitId1 = TEST_BANNER_ID;
    admobBannerAdUnitId2 = TEST_BANNER_ID;
    admobMediumRectAdUnitId = TEST_BANNER_ID;
    admobInterstitialAdUnitId = TEST_INTERSTITIAL_ID;
    admobInterstitialAdUnitId2 = TEST_INTERSTITIAL_ID;
    admobInterstitialAdUnitId3 = TEST_INTERSTITIAL_ID;
    admobRewardedAdUnitId = TEST_REWARDED_ID;
    admobRewardedInterstitialAdUnitId = TEST_REWARDED_INTERSTITIAL_ID;
    admobAppOpenAdUnitId = TEST_APP_OPEN_ID;
}

void AdsManager::onApplicationPause(bool paused) {
    // Acts only on the return to the app, not on leaving it, and only for the instance, so a
    // second copy awaiting destruction shows nothing.
    if (!paused && Instance() == this) ShowAppOpenWithMediation();
}

void AdsManager::onDestroy() { unsubscribeMaxEvents(); }

bool AdsManager::HasInternet() const { return engine::NetworkReachability::current().online(); }

void AdsManager::InterNet() {
    MyFirebase* firebase = MyFirebase::instance();
    engine::log::info("InterNet: remote configuration {}", !firebase ? "has no MyFirebase to ask"
                                                           : firebase->IsInternet ? "already applied"
                                                                                  : "not applied yet; starting Firebase again");
    // IsInternet is read here as the remote configuration having been applied, not as a test of
    // the connection; HasInternet does that.
    if (firebase && !firebase->IsInternet) firebase->InitializeFirebase();
}

void AdsManager::ShowNoInternetPanel() {
    if (NoInternetPanel) NoInternetPanel->setActive(true);
}

void AdsManager::HideNoInternetPanel() {
    if (NoInternetPanel) NoInternetPanel->setActive(false);
    // The time scale becomes 1 whatever it was before, while the volume goes back to
    // CurrentAudioValue.
    setTimeScale(1.0f);
    engine::Runtime::current().service<engine::AudioListener>().setVolume(CurrentAudioValue);
}

void AdsManager::OpenWiFiSettings() {
    try {
        engine::Runtime::current().service<engine::Device>().openWifiSettings();
    } catch (const std::exception& e) {
        EditorLogger::LogError(std::string("Failed to open Wi-Fi settings on Android: ") + e.what());
    }
    // Outside the try block, so the panel closes even when the settings could not be opened.
    HideNoInternetPanel();
}

void AdsManager::RemoveADs() {
    // removeAds() tests for exactly 1. The flag is written first, so a check made while the
    // banners are being hidden already sees it.
    keys::write(keys::removeAds, 1);
    HideAllBanners();
}

void AdsManager::OnConsentInfoUpdated(std::optional<engine::AdError> error) {
    engine::AdMobConsent& consent = engine::AdMobConsent::current();
    if (error) {
        engine::log::info("consent information update failed: {}", error->describe());
        engine::log::info("{} {} {}", error->describe(), error->message, error->code);
        // A failed update ends the consent steps here. The ad requests made in start do not depend
        // on them.
        return;
    }
    if (consent.isConsentFormAvailable()) LoadForm();
}

void AdsManager::LoadForm() {
    engine::Ref<AdsManager> me = self();
    engine::AdMobConsent::current().loadForm(
        [me](std::shared_ptr<engine::AdMobConsentForm> form, std::optional<engine::AdError> error) {
            if (me) me->OnLoadConsentForm(std::move(form), std::move(error));
        });
}

void AdsManager::OnLoadConsentForm(std::shared_ptr<engine::AdMobConsentForm> form,
                                   std::optional<engine::AdError> error) {
    if (error) {
        engine::log::info("consent form could not be loaded: {}", error->describe());
        return;
    }
    // Kept in a member because the form has to outlive this callback while it is on screen.
    _consentForm = std::move(form);
    if (_consentForm && engine::AdMobConsent::current().status() == engine::AdMobConsent::Status::Required) {
        engine::Ref<AdsManager> me = self();
        _consentForm->show([me](std::optional<engine::AdError> dismissError) {
            if (me) me->OnShowForm(std::move(dismissError));
        });
    }
}

void AdsManager::OnShowForm(std::optional<engine::AdError> error) {
    // After a dismissal without an error the next form is loaded. It appears only if consent is
    // still required, so the cycle ends once the status changes.
    if (!error) LoadForm();
}

void AdsManager::MaxStart() {
    engine::MaxSdk& max = engine::MaxSdk::current();
    // Subscribing comes before initializeSdk so that the event cannot be missed, and happens once,
    // since a second subscription would run the set-up twice.
    if (!maxSubscribed_) {
        max.onSdkInitializedEvent.subscribe(this, &AdsManager::onMaxSdkInitialized);
        maxSubscribed_ = true;
    }
    max.initializeSdk();
    if (!max.hasUserConsent()) max.showConsentDialog();
}

void AdsManager::onMaxSdkInitialized() {
    // A player who removed ads gets no MAX banners, MRECs or interstitials, while rewarded ads are
    // set up either way. The flag is read at this moment only.
    if (!removeAds()) {
        InitializeMaxBannerAds();
        InitializeMaxMRecAds();
        InitializeInterstitialAds();
    }
    InitializeRewardedAds();
}

void AdsManager::logAdMobError(const char* what, const engine::AdError& e) const {
    EditorLogger::Log(std::string(what) + e.message);
}

}  // namespace game

/*
 * Puts banner and medium-rectangle ads on screen from two networks: AdMob, whose views are created
 * here and held by pointer, and MAX, whose views are addressed by ad unit id. The layout methods
 * pick the MAX banner when it has loaded and its switch is on, and otherwise the AdMob banners,
 * then call the small show and hide methods. An AdMob show method creates and loads its view on
 * the first call and shows it on later ones. Load callbacks arrive later, so they read shared
 * flags such as HideMediumRectAtAllCost and isBanner1Hidden to fit the layout chosen in the
 * meantime.
 */
#include "engine/platform/ads/AdMobBannerView.h"
#include "engine/platform/ads/MaxSdk.h"
#include "game/services/AdsManager.h"
#include "game/services/AdsManagerMax.h"
#include "game/services/EditorLogger.h"

namespace game {

namespace {
using engine::AdFormat;
}  // namespace

// Any type other than Simple gets the full-width size, so a new BannerType lands there unless it
// is given a branch.
engine::AdMobAdSize AdsManager::GetAdSizeFromBannerType(BannerType type) {
    return type == BannerType::Simple ? engine::AdMobAdSize::banner() : engine::AdMobAdSize::fullWidthBanner();
}

// ---- layouts ------------------------------------------------------------------------

void AdsManager::ShowTopBannerWithMediation() {
    if (removeAds()) return;
    // Recorded before the remote switch is tested, so the chosen layout is remembered even while
    // ads are switched off. The loading step and the app-open code read it to know what to go back
    // to.
    ShowingMediumRectNow = false;
    if (!adSwitchFirebase) return;
    // MaxBannerADLoaded follows the latest MAX banner load event. With no MAX banner to use and
    // the AdMob switch off, neither branch runs and the banners stay as they are.
    if (MaxBannerADLoaded && MAXBannerADSwitch) {
        ShowMaxBanner();
        HideAdMobBanner1();
        HideAdMobBanner2();
    } else if (AdMobBannerADSwitch) {
        ShowAdMobBanner1();
        ShowAdMobBanner2();
        HideMaxBanner();
    }
    // Besides hiding the rectangle, this sets HideMediumRectAtAllCost, which the load callbacks of
    // banner 1 and the rectangle consult if they arrive after this layout was chosen.
    HideADMobMediumRect();
    HideMaxMRECBanner();
}

void AdsManager::ShowMediumRect() {
    if (removeAds()) return;
    ShowingMediumRectNow = true;
    if (!adSwitchFirebase) return;
    // Banner 1 gives way to the rectangle. When both AdMob banners are in use, banner 2 is the one
    // kept beside it.
    if (UseADMobBanner2 && UseADMobBanner1) HideAdMobBanner1();
    if (MaxBannerADLoaded && MAXBannerADSwitch) {
        ShowMaxBanner();
        HideAdMobBanner1();
        HideAdMobBanner2();
    } else if (AdMobBannerADSwitch) {
        ShowAdMobBanner2();
    }
    // Must be cleared before the next call, since ShowAdMobMediumRect returns at once while the
    // flag is set.
    HideMediumRectAtAllCost = false;
    if (AdMobMRECADSwitch) ShowAdMobMediumRect();
    ShowMaxMRECBanner();
}

void AdsManager::HideAllBanners() {
    HideAdMobBanner1();
    HideAdMobBanner2();
    HideMaxBanner();
    HideMaxMRECBanner();
    HideADMobMediumRect();
}

void AdsManager::HideMediumRect() {
    HideADMobMediumRect();
    HideMaxMRECBanner();
}

void AdsManager::ShowAdmobTopBanners() {
    ShowAdMobBanner1();
    ShowAdMobBanner2();
    HideADMobMediumRect();
}

void AdsManager::HideBannersOnAppOpenAd() {
    // Saved here because ShowBannersAfterAppOpenAd needs it to choose between the two layouts once
    // the app-open ad is over.
    ShowBigBannerAfterAppOpen = ShowingMediumRectNow;
    if (ShowingMediumRectNow) {
        // Hides the view directly, so it also reaches a rectangle that is still loading;
        // HideADMobMediumRect skips the view until isMediumRectCreated is set.
        if (admobMediumRectBannerView) admobMediumRectBannerView->hide();
        if (MaxBannerADLoaded) HideMaxBanner();
    }
    HideAllBanners();
}

void AdsManager::ShowBannersAfterAppOpenAd() {
    if (ShowBigBannerAfterAppOpen) {
        ShowMediumRect();
    } else {
        ShowTopBannerWithMediation();
    }
}

// ---- the first network's banners ------------------------------------------------------------------

void AdsManager::CreateAdMobBanner1() {
    // One view per manager: once the pointer is set, later calls return here, whether or not the
    // load succeeded.
    if (!UseADMobBanner1 || admobBannerView1) return;
    admobBannerView1 = std::make_shared<engine::AdMobBannerView>(admobBannerAdUnitId1, GetAdSizeFromBannerType(banner1Type),
                                                                 banner1Position);
    // The view can report after the manager has gone, so the callbacks hold a Ref and test it
    // before use.
    engine::Ref<AdsManager> me = self();
    // Hiding through HideAdMobBanner1 also sets isBanner1Hidden, and that is what lets the next
    // ShowAdMobBanner1 get past its own test and show the loaded view.
    admobBannerView1->onBannerAdLoaded = [me] {
        if (!me) return;
        // Banner 1 stays only when the medium rectangle was hidden on purpose and is out of the way.
        if (!(me->HideMediumRectAtAllCost && me->isMediumRectHidden)) me->HideAdMobBanner1();
    };
    admobBannerView1->onBannerAdLoadFailed = [](const engine::AdError& e) {
        EditorLogger::Log("AdMob Banner1 Failed to Load: " + e.message);
    };
    // The unit id is copied into the callback, so revenue is reported under the id this view was
    // created with.
    if (ShowBannerDataSolar) {
        const std::string unit = admobBannerAdUnitId1;
        admobBannerView1->onAdPaid = [me, unit](const engine::AdValue& v) {
            if (me) me->TrackAdMobAdRevenue(unit, v);
        };
    }
    // Started only after the callbacks are in place, so that no result of the load is missed.
    admobBannerView1->loadAd();
    isBanner1Created = true;
}

void AdsManager::CreateAdMobBanner2() {
    if (!UseADMobBanner2 || admobBannerView2) return;
    admobBannerView2 = std::make_shared<engine::AdMobBannerView>(admobBannerAdUnitId2, GetAdSizeFromBannerType(banner2Type),
                                                                 banner2Position);
    engine::Ref<AdsManager> me = self();
    admobBannerView2->onBannerAdLoadFailed = [](const engine::AdError& e) {
        EditorLogger::Log("AdMob Banner2 Failed to Load: " + e.message);
    };
    if (ShowBannerDataSolar) {
        const std::string unit = admobBannerAdUnitId2;
        admobBannerView2->onAdPaid = [me, unit](const engine::AdValue& v) {
            if (me) me->TrackAdMobAdRevenue(unit, v);
        };
    }
    admobBannerView2->loadAd();
    isBanner2Created = true;
}

void AdsManager::ShowAdMobBanner1() {
    if (!AdMobBannerADSwitch || !UseADMobBanner1) return;
    if (!admobBannerView1) {
        CreateAdMobBanner1();
        return;
    }
    // Only a banner marked hidden is shown again. Showing it also hides the medium rectangle,
    // because the two are not meant to be up together.
    if (!isBanner1Hidden) return;
    admobBannerView1->show();
    admobBannerView1->setPosition(banner1Position);
    isBanner1Hidden = false;
    HideADMobMediumRect();
}

void AdsManager::HideAdMobBanner1() {
    if (!UseADMobBanner1) return;
    if (admobBannerView1) admobBannerView1->hide();
    // Set even when there is no view yet, so the flag records the wish to hide and not the state
    // of a view.
    isBanner1Hidden = true;
}

void AdsManager::ShowAdMobBanner2() {
    if (!AdMobBannerADSwitch || !UseADMobBanner2) return;
    if (!admobBannerView2) {
        CreateAdMobBanner2();
        return;
    }
    // Banner 2 has no hidden flag, so each call shows and positions it again.
    admobBannerView2->show();
    admobBannerView2->setPosition(banner2Position);
}

void AdsManager::HideAdMobBanner2() {
    if (!UseADMobBanner2) return;
    if (admobBannerView2) admobBannerView2->hide();
}

void AdsManager::ShowAdMobMediumRect() {
    if (HideMediumRectAtAllCost) return;
    // The creating flag stops a second view from being built while the first load is under way. A
    // failed load clears it and leaves isMediumRectCreated false, so the next show request builds
    // a new view.
    if (!isMediumRectCreated && !isMediumRectCreating) {
        isMediumRectCreating = true;
        CreateMediumRectBanner();
        return;
    }
    // Past creation, only a rectangle that HideADMobMediumRect has hidden is shown; otherwise
    // there is nothing to do.
    if (!isMediumRectHidden) return;
    if (admobMediumRectBannerView) {
        admobMediumRectBannerView->show();
        isMediumRectHidden = false;
        HideAdMobBanner1();
    }
}

void AdsManager::CreateMediumRectBanner() {
    // A failed first load leaves the old view behind; the next show replaces it.
    if (admobMediumRectBannerView) admobMediumRectBannerView->destroy();
    admobMediumRectBannerView = std::make_shared<engine::AdMobBannerView>(
        admobMediumRectAdUnitId, engine::AdMobAdSize::mediumRectangle(), mediumRectPosition);
    engine::Ref<AdsManager> me = self();
    admobMediumRectBannerView->onBannerAdLoaded = [me] {
        if (!me) return;
        // Must come before the hide below, which does nothing to the view until
        // isMediumRectCreated is true. That hide catches a rectangle that finishes loading after
        // the game has moved on to the top banner.
        me->isMediumRectCreated = true;
        me->isMediumRectCreating = false;
        if (me->HideMediumRectAtAllCost && !me->isBanner1Hidden) me->HideADMobMediumRect();
    };
    admobMediumRectBannerView->onBannerAdLoadFailed = [me](const engine::AdError& e) {
        EditorLogger::Log("AdMob MediumRect Failed to Load: " + e.message);
        if (me) me->isMediumRectCreating = false;
    };
    if (ShowBannerDataSolar) {
        const std::string unit = admobMediumRectAdUnitId;
        admobMediumRectBannerView->onAdPaid = [me, unit](const engine::AdValue& v) {
            if (me) me->TrackAdMobAdRevenue(unit, v);
        };
    }
    admobMediumRectBannerView->loadAd();
}

void AdsManager::HideADMobMediumRect() {
    // Set even when no rectangle exists, so that ShowAdMobMediumRect stays blocked until
    // ShowMediumRect clears it.
    HideMediumRectAtAllCost = true;
    if (isMediumRectCreated && admobMediumRectBannerView) {
        admobMediumRectBannerView->hide();
        isMediumRectHidden = true;
    }
}

// ---- the second network's banner and medium rectangle ----------------------------------------------------

void AdsManager::InitializeMaxBannerAds() {
    // A second run would subscribe the handlers again and count each banner's revenue twice.
    if (maxBannersSetUp_) return;
    maxBannersSetUp_ = true;
    engine::MaxAdViewEvents& e = maxSdk().viewEvents(AdFormat::Banner);
    e.onAdLoadedEvent.subscribe(this, &AdsManager::OnBannerAdLoadedEvent);
    e.onAdLoadFailedEvent.subscribe(this, &AdsManager::OnBannerAdLoadFailedEvent);
    e.onAdRevenuePaidEvent.subscribe(this, &AdsManager::OnAdRevenuePaidEvent);
    if (ShowBannerDataSolar) e.onAdRevenuePaidEvent.subscribe(this, &AdsManager::TrackBannerRevenue);
    // Created after the subscriptions, so the first load event already finds its handlers.
    maxSdk().createView(AdFormat::Banner, maxID.bannerAdUnitId, bannerPosition);
    maxSdk().setViewPlacement(AdFormat::Banner, maxID.bannerAdUnitId, kMaxPlacement);
}

void AdsManager::InitializeMaxMRecAds() {
    if (maxMRecSetUp_) return;
    maxMRecSetUp_ = true;
    engine::MaxAdViewEvents& e = maxSdk().viewEvents(AdFormat::MRec);
    e.onAdLoadedEvent.subscribe(this, &AdsManager::OnMRecAdLoadedEvent);
    e.onAdLoadFailedEvent.subscribe(this, &AdsManager::OnMRecAdLoadFailedEvent);
    e.onAdRevenuePaidEvent.subscribe(this, &AdsManager::OnAdRevenuePaidEvent);
    if (ShowBannerDataSolar) e.onAdRevenuePaidEvent.subscribe(this, &AdsManager::TrackMRecRevenue);
    maxSdk().createView(AdFormat::MRec, maxID.mrecAdUnitId, MediumRectanglePosition);
    maxSdk().setViewPlacement(AdFormat::MRec, maxID.mrecAdUnitId, kMaxPlacement);
}

void AdsManager::OnBannerAdLoadedEvent(const std::string&, const engine::MaxAdInfo&) {
    // A MAX banner takes over from AdMob as soon as it loads. The flag makes later layout calls
    // choose MAX; this handler does not show the view itself.
    HideAdMobBanner1();
    HideAdMobBanner2();
    MaxBannerADLoaded = true;
}

// The screen is left alone here; the next layout call sees the flag and falls back to AdMob.
void AdsManager::OnBannerAdLoadFailedEvent(const std::string&, const engine::MaxErrorInfo&) { MaxBannerADLoaded = false; }

// The medium rectangle's loads change nothing the layouts read.
void AdsManager::OnMRecAdLoadedEvent(const std::string&, const engine::MaxAdInfo&) {}
void AdsManager::OnMRecAdLoadFailedEvent(const std::string&, const engine::MaxErrorInfo&) {}

void AdsManager::ShowMaxBanner() {
    // Showing depends on removeAds but hiding does not, so a banner already up can still be taken
    // down after ads are removed.
    if (!removeAds()) maxSdk().showView(AdFormat::Banner, maxID.bannerAdUnitId);
}

void AdsManager::HideMaxBanner() { maxSdk().hideView(AdFormat::Banner, maxID.bannerAdUnitId); }

void AdsManager::ShowMaxMRECBanner() {
    if (MAXMRECADSwitch && !removeAds()) maxSdk().showView(AdFormat::MRec, maxID.mrecAdUnitId);
}

void AdsManager::HideMaxMRECBanner() { maxSdk().hideView(AdFormat::MRec, maxID.mrecAdUnitId); }

}  // namespace game

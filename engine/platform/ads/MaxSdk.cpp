/*
 * Simulates an ad network SDK on top of the shared AdSimulation, whose callbacks are turned into
 * events here. A full-screen ad passes from load through the ready field in units_ to show, which
 * empties that field and reports the steps of the presentation. Banner views keep themselves
 * loaded through loadView, copy their state into the simulation's slot with syncView, and earn
 * once per loaded ad through viewImpression. Callbacks hold a weak reference to alive_, so one
 * that arrives after this object is gone returns before touching it.
 */
#include "engine/platform/ads/MaxSdk.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
AdSimulation& sim() { return AdSimulation::current(); }
const AdNetworkSettings& settings() { return sim().config().network(AdNetwork::Max); }
}  // namespace

MaxSdk& MaxSdk::current() { return Runtime::current().service<MaxSdk>(); }

std::string MaxSdk::formatLabel(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "BANNER";
        case AdFormat::MRec: return "MREC";
        case AdFormat::Interstitial: return "INTER";
        case AdFormat::Rewarded: return "REWARDED";
        case AdFormat::RewardedInterstitial: return "REWARDED_INTER";
        case AdFormat::AppOpen: return "APPOPEN";
    }
    // A format without a case gets an empty label; with no default in the switch, compilers can
    // warn about the missing case.
    return "";
}

void MaxSdk::initializeSdk() {
    if (starting_ || initialized_) {
        log::info("the MAX SDK is already {}; initialising it again does nothing", initialized_ ? "running" : "starting");
        return;
    }
    starting_ = true;
    sim().countInitialization(AdNetwork::Max);
    std::weak_ptr<char> alive = alive_;
    sim().deliverLater(settings().initLatency, [this, alive] {
        if (alive.expired()) return;
        initialized_ = true;
        onSdkInitializedEvent.raise();
    });
}

// The configured value counts until a consent is set or the dialog is answered. An explicit no is
// a stored value too, so it overrides a configured yes.
bool MaxSdk::hasUserConsent() const { return consent_.value_or(settings().userConsent); }

void MaxSdk::showConsentDialog() {
    std::weak_ptr<char> alive = alive_;
    sim().presentDialog(AdNetwork::Max, "Consent", settings().consentFormSeconds, [this, alive](bool yes) {
        if (!alive.expired()) consent_ = yes;
    });
}

MaxFullScreenEvents& MaxSdk::events(AdFormat format) { return events_[format]; }
MaxAdViewEvents& MaxSdk::viewEvents(AdFormat format) { return viewEvents_[format]; }

MaxAdInfo MaxSdk::info(const AdCreative& c, const std::string& placement) const {
    MaxAdInfo i;
    i.adUnitIdentifier = c.adUnit;
    i.adFormat = formatLabel(c.format);
    i.networkName = c.networkName;
    i.placement = placement;
    i.revenue = c.revenueUsd;
    return i;
}

void MaxSdk::load(AdFormat format, const std::string& adUnit) {
    Unit& u = units_[{format, adUnit}];
    if (u.loading || u.ready) return;
    u.loading = true;
    std::weak_ptr<char> alive = alive_;
    sim().requestLoad(AdNetwork::Max, format, adUnit, [this, alive, format, adUnit](const AdLoadResult& r) {
        if (alive.expired()) return;
        Unit& unit = units_[{format, adUnit}];
        // The unit is settled before either event is raised, so a listener can call load again
        // after a failure, or show after a success, from inside its handler.
        unit.loading = false;
        if (r.ok()) {
            unit.ready = *r.creative;
            // The placement is empty because it is chosen only when show is called.
            events(format).onAdLoadedEvent.raise(adUnit, info(*r.creative, ""));
        } else {
            events(format).onAdLoadFailedEvent.raise(adUnit, MaxErrorInfo{r.error.code, r.error.message});
        }
    });
}

bool MaxSdk::isReady(AdFormat format, const std::string& adUnit) const {
    auto it = units_.find({format, adUnit});
    return it != units_.end() && it->second.ready.has_value();
}

void MaxSdk::show(AdFormat format, const std::string& adUnit, const std::string& placement) {
    Unit& u = units_[{format, adUnit}];
    std::weak_ptr<char> alive = alive_;
    if (!u.ready) {
        // An ad on screen has already left u.ready, so without this test it would be reported as
        // not ready.
        if (sim().showing(AdNetwork::Max, adUnit, format)) {
            log::info("MAX: the ad of this unit is already on screen; the show request is dropped");
            return;
        }
        MaxAdInfo i;
        i.adUnitIdentifier = adUnit;
        i.adFormat = formatLabel(format);
        i.placement = placement;
        sim().deliverLater(0.0, [this, alive, format, adUnit, i] {
            if (alive.expired()) return;
            events(format).onAdDisplayFailedEvent.raise(adUnit, MaxErrorInfo{maxerror::kAdNotReady, "The ad is not ready."},
                                                       i);
        });
        return;
    }
    // Copied out first, because the reset destroys the creative held in u.ready. Emptying the unit
    // before presenting lets a load for the next ad start while this one is on screen.
    const AdCreative creative = *u.ready;
    u.ready.reset();
    const MaxAdInfo shown = info(creative, placement);
    AdSimulation::Presentation p;
    // Revenue is reported right after the display event and with the same info.
    p.opened = [this, alive, format, adUnit, shown] {
        if (alive.expired()) return;
        events(format).onAdDisplayedEvent.raise(adUnit, shown);
        events(format).onAdRevenuePaidEvent.raise(adUnit, shown);
    };
    p.rewarded = [this, alive, format, adUnit, shown] {
        if (!alive.expired()) events(format).onAdReceivedRewardEvent.raise(adUnit, MaxReward{}, shown);
    };
    p.closed = [this, alive, format, adUnit, shown] {
        if (!alive.expired()) events(format).onAdHiddenEvent.raise(adUnit, shown);
    };
    sim().present(creative, placement, std::move(p));
}

MaxSdk::View* MaxSdk::view(const Key& key) {
    auto it = views_.find(key);
    return it == views_.end() ? nullptr : &it->second;
}

// The slot holds its own copy of these flags, so each change to a view's loaded or visible must be
// followed by this call, or the two disagree.
void MaxSdk::syncView(const View& v) const {
    if (BannerSlot* s = sim().banner(v.slot)) {
        s->loaded = v.loaded;
        s->visible = v.visible;
    }
}

void MaxSdk::createView(AdFormat format, const std::string& adUnit, AdPosition position) {
    const Key key{format, adUnit};
    // A second view under the same key would take another slot and start a second refresh loop.
    if (view(key)) {
        log::info("MAX: a {} view of this unit exists already", formatLabel(format));
        return;
    }
    BannerSlot slot;
    slot.network = AdNetwork::Max;
    slot.format = format;
    slot.adUnit = adUnit;
    slot.position = position;
    // The entry must exist before loadView runs: the load's callback gives up, and schedules no
    // refresh, when it finds no view.
    View& v = views_[key];
    v.slot = sim().addBanner(slot);
    loadView(key);
}

void MaxSdk::loadView(const Key& key) {
    std::weak_ptr<char> alive = alive_;
    sim().requestLoad(AdNetwork::Max, key.first, key.second, [this, alive, key](const AdLoadResult& r) {
        if (alive.expired()) return;
        View* v = view(key);
        if (!v) return;
        if (r.ok()) {
            v->loaded = true;
            v->impressionPending = true;
            v->revenueUsd = r.creative->revenueUsd;
            v->networkName = r.creative->networkName;
            syncView(*v);
            viewEvents(key.first).onAdLoadedEvent.raise(key.second, info(*r.creative, v->placement));
            viewImpression(key);
        } else {
            v->loaded = false;
            syncView(*v);
            viewEvents(key.first).onAdLoadFailedEvent.raise(key.second, MaxErrorInfo{r.error.code, r.error.message});
        }
        // Reached after a failure too, so a view without an ad keeps trying. The period counts
        // from this answer: with a refresh of 30 seconds and an answer after 1, requests go out
        // about 31 seconds apart. Zero or less ends the loop.
        const double refresh = settings().bannerRefreshSeconds;
        if (refresh > 0.0) {
            sim().deliverLater(refresh, [this, alive, key] {
                if (!alive.expired()) loadView(key);
            });
        }
    });
}

// Reports revenue once per loaded ad, when it is both loaded and visible; loadView and showView
// both call this because either condition can be met last. For example, a load into a hidden view
// leaves impressionPending true, showView then pays and clears it, and hiding and showing again
// pays nothing until the next successful load.
void MaxSdk::viewImpression(const Key& key) {
    View* v = view(key);
    if (!v || !v->impressionPending || !v->loaded || !v->visible) return;
    v->impressionPending = false;
    AdCreative c;
    c.network = AdNetwork::Max;
    c.format = key.first;
    c.adUnit = key.second;
    c.revenueUsd = v->revenueUsd;
    c.networkName = v->networkName;
    const MaxAdInfo paid = info(c, v->placement);
    std::weak_ptr<char> alive = alive_;
    sim().deliverLater(0.0, [this, alive, key, paid] {
        if (!alive.expired()) viewEvents(key.first).onAdRevenuePaidEvent.raise(key.second, paid);
    });
}

void MaxSdk::setViewPlacement(AdFormat format, const std::string& adUnit, const std::string& placement) {
    if (View* v = view({format, adUnit})) v->placement = placement;
}

void MaxSdk::showView(AdFormat format, const std::string& adUnit) {
    View* v = view({format, adUnit});
    if (!v) {
        log::debug("MAX: no {} view of this unit to show", formatLabel(format));
        return;
    }
    v->visible = true;
    syncView(*v);
    viewImpression({format, adUnit});
}

void MaxSdk::hideView(AdFormat format, const std::string& adUnit) {
    if (View* v = view({format, adUnit})) {
        v->visible = false;
        syncView(*v);
    }
}

bool MaxSdk::viewVisible(AdFormat format, const std::string& adUnit) const {
    auto it = views_.find({format, adUnit});
    // A view that was asked to show but has no ad loaded counts as not visible.
    return it != views_.end() && it->second.visible && it->second.loaded;
}

}  // namespace engine

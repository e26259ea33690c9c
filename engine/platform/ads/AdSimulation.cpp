/*
 * Plays the ad networks on one time-ordered queue: load results, opened calls, countdowns and
 * dialog timeouts are posted with a due time and run by a hook before each update. Ads and dialogs
 * on screen are plain records, with their callbacks in separate maps under the same id. Queued
 * steps hold that id and look it up when they run, so one whose ad or dialog has already ended
 * does nothing. Ads, dialogs, banners and creatives draw their ids from one counter that starts at
 * 1.
 */
#include "engine/platform/ads/AdSimulation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/firebase/NetworkReachability.h"

namespace engine {

namespace {

bool earnsReward(AdFormat f) { return f == AdFormat::Rewarded || f == AdFormat::RewardedInterstitial; }

bool contains(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

}  // namespace

AdSimulation::AdSimulation() : runtime_(Runtime::current()) {
    frameHook_ = runtime_.addHook(Runtime::Hook::BeforeUpdate, [this](float) { deliverDue(); });
}

AdSimulation::~AdSimulation() = default;

AdSimulation& AdSimulation::current() { return Runtime::current().service<AdSimulation>(); }

double AdSimulation::now() const { return runtime_.time().unscaledTime; }

void AdSimulation::deliverLater(double seconds, std::function<void()> fn) {
    // The key sorts by due time, then by posting order. The sequence number makes each key unique,
    // so two calls due at the same moment both stay queued and run first come, first served.
    queue_.emplace(std::make_pair(now() + std::max(0.0, seconds), seq_++), Pending{std::move(fn)});
}

void AdSimulation::deliverDue() {
    // What the calls post while they run waits for the next frame, so a callback that
    // asks again at once cannot keep this loop going.
    const uint64_t limit = seq_;
    const double t = now();
    while (!queue_.empty()) {
        auto it = queue_.begin();
        // Calls posted during this loop are due no earlier than the older due ones and carry
        // higher numbers, so they sort behind them and stopping here skips nothing that should run
        // now.
        if (it->first.first > t || it->first.second >= limit) break;
        // Taken out of the queue before it runs: the callback may post more work, and one that
        // throws is not run again next frame.
        std::function<void()> fn = std::move(it->second.fn);
        queue_.erase(it);
        try {
            fn();
        } catch (const std::exception& e) {
            log::error("an ad network callback threw: {}", e.what());
        }
    }
}

void AdSimulation::requestLoad(AdNetwork network, AdFormat format, const std::string& adUnit,
                               std::function<void(const AdLoadResult&)> done) {
    // Only the latency is fixed at the request. Connectivity, fill and error codes are read at
    // delivery, so a change made while the load is under way decides its result.
    const double latency = config_.network(network).format(format).latency;
    deliverLater(latency, [this, network, format, adUnit, done = std::move(done)] {
        const AdNetworkSettings& n = config_.network(network);
        const AdFormatSettings& f = n.format(format);
        AdLoadResult r;
        // The order matters when several causes apply: offline hides an empty unit, and an empty
        // unit hides a missing fill.
        if (!runtime_.service<NetworkReachability>().online()) {
            r.error = AdError{n.offlineErrorCode, n.offlineMessage};
        } else if (adUnit.empty()) {
            r.error = AdError{network == AdNetwork::AdMob ? 1 : -5603, "The ad unit is empty."};
        } else if (!f.fill) {
            r.error = AdError{f.errorCode, f.errorMessage};
        } else {
            AdCreative c;
            c.id = nextId_++;
            c.network = network;
            c.format = format;
            c.adUnit = adUnit;
            c.networkName = n.networkName;
            c.revenueUsd = f.revenueUsd;
            c.testAd = contains(n.testAdUnits, adUnit);
            r.creative = std::move(c);
        }
        done(r);
    });
}

uint64_t AdSimulation::present(const AdCreative& creative, std::string placement, Presentation handlers) {
    ShownAd s;
    s.id = nextId_++;
    s.creative = creative;
    s.placement = std::move(placement);
    s.shownAt = now();
    // Copied here, so a later change of the configuration leaves the countdown of this ad alone.
    s.duration = config_.durationSeconds;
    shown_.push_back(s);
    handlers_[s.id] = std::move(handlers);
    ++shownCounts_[{creative.format, creative.network}];
    const uint64_t id = s.id;
    // Deferred so that the caller has the id before the first callback. With a duration of 0 both
    // calls are due at once, and this one still runs first because it was posted first.
    deliverLater(0.0, [this, id] {
        auto it = handlers_.find(id);
        if (it != handlers_.end() && it->second.opened) it->second.opened();
    });
    deliverLater(s.duration, [this, id] { countdownOver(id); });
    return id;
}

void AdSimulation::countdownOver(uint64_t id) {
    auto ad = std::find_if(shown_.begin(), shown_.end(), [id](const ShownAd& a) { return a.id == id; });
    if (ad == shown_.end()) return;
    // rewardFinish is read when the countdown ends, not when the ad was shown. If false, no reward
    // is given but the ad still closes on time.
    if (earnsReward(ad->creative.format) && config_.rewardFinish && !ad->rewardEarned) {
        ad->rewardEarned = true;
        auto h = handlers_.find(id);
        if (h != handlers_.end() && h->second.rewarded) h->second.rewarded();
    }
    // The reward is reported before the close. finish searches again by id because the rewarded
    // callback may have changed shown_, leaving `ad` invalid.
    if (autoClose_) finish(id);
}

bool AdSimulation::close(uint64_t id) {
    const bool known = std::any_of(shown_.begin(), shown_.end(), [id](const ShownAd& a) { return a.id == id; });
    if (known) finish(id);
    return known;
}

void AdSimulation::finish(uint64_t id) {
    auto ad = std::find_if(shown_.begin(), shown_.end(), [id](const ShownAd& a) { return a.id == id; });
    if (ad == shown_.end()) return;
    // The record and its handlers are removed before `closed` runs, so that callback finds the ad
    // gone from showing() and may present the next one, and a second finish for this id does
    // nothing.
    shown_.erase(ad);
    auto h = handlers_.find(id);
    if (h == handlers_.end()) return;
    Presentation p = std::move(h->second);
    handlers_.erase(h);
    if (p.closed) p.closed();
}

bool AdSimulation::showing(AdNetwork network, const std::string& adUnit, AdFormat format) const {
    return std::any_of(shown_.begin(), shown_.end(), [&](const ShownAd& a) {
        return a.creative.network == network && a.creative.adUnit == adUnit && a.creative.format == format;
    });
}

int AdSimulation::shownCount(AdFormat format, AdNetwork network) const {
    auto it = shownCounts_.find({format, network});
    return it == shownCounts_.end() ? 0 : it->second;
}

int AdSimulation::totalShown() const {
    int n = 0;
    // Counts rise in present and do not fall on closing, so ads no longer on screen are included.
    for (const auto& [key, count] : shownCounts_) n += count;
    return n;
}

int AdSimulation::bannersOnScreen() const {
    int n = 0;
    for (const BannerSlot& b : banners_) n += b.loaded && b.visible ? 1 : 0;
    return n;
}

uint64_t AdSimulation::presentDialog(AdNetwork network, std::string title, double seconds,
                                     std::function<void(bool)> done) {
    ShownDialog d;
    d.id = nextId_++;
    d.network = network;
    d.title = std::move(title);
    d.shownAt = now();
    d.duration = seconds;
    dialogs_.push_back(d);
    dialogHandlers_[d.id] = std::move(done);
    ++dialogsShown_;
    const uint64_t id = d.id;
    deliverLater(seconds, [this, id] {
        // autoClose_ is read when the time is up. If it is off then, the dialog stays until answer
        // is called, as no second timer is posted.
        if (autoClose_) endDialog(id, true);
    });
    return id;
}

bool AdSimulation::answer(uint64_t dialogId, bool yes) {
    const bool known =
        std::any_of(dialogs_.begin(), dialogs_.end(), [dialogId](const ShownDialog& d) { return d.id == dialogId; });
    if (known) endDialog(dialogId, yes);
    return known;
}

// Serves both the timeout and the player, whichever comes first; the later one finds no record, so
// `done` runs at most once. Both entries go before the call, which may open another dialog.
void AdSimulation::endDialog(uint64_t id, bool yes) {
    auto d = std::find_if(dialogs_.begin(), dialogs_.end(), [id](const ShownDialog& x) { return x.id == id; });
    if (d == dialogs_.end()) return;
    dialogs_.erase(d);
    auto h = dialogHandlers_.find(id);
    if (h == dialogHandlers_.end()) return;
    std::function<void(bool)> fn = std::move(h->second);
    dialogHandlers_.erase(h);
    if (fn) fn(yes);
}

uint64_t AdSimulation::addBanner(BannerSlot slot) {
    // Replaces whatever id the caller filled in.
    slot.id = nextId_++;
    banners_.push_back(std::move(slot));
    return banners_.back().id;
}

// Points into banners_, so it must not be kept across addBanner, which can move the elements. Null
// for an unknown id, including 0.
BannerSlot* AdSimulation::banner(uint64_t id) {
    for (BannerSlot& b : banners_) {
        if (b.id == id) return &b;
    }
    return nullptr;
}

void AdSimulation::reflect(TypeBuilder<AdSimulation>& b) {
    b.readOnly("admobInitializations", &AdSimulation::admobInits)
        .readOnly("maxInitializations", &AdSimulation::maxInits)
        .readOnly("fullScreenAdsShown", &AdSimulation::totalShown)
        .readOnly("dialogsShown", &AdSimulation::dialogsShown)
        .readOnly("bannersOnScreen", &AdSimulation::bannersOnScreen);
}

}  // namespace engine

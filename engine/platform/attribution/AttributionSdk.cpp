/*
 * Simulates an install-attribution service: a start-up that reports through delayed callbacks, and
 * a record of ad impressions kept in memory and as JSON lines. Delayed work waits in a queue that
 * the BeforeUpdate hook drains, so callbacks run from the frame loop and not inside the call that
 * asked for them. The pre-start call must come first, with the same app key, or start-up reports
 * an error code. Impressions are taken in any state, and each line notes whether start-up had
 * succeeded by then.
 */
#include "engine/platform/attribution/AttributionSdk.h"

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/firebase/NetworkReachability.h"

namespace engine {

namespace {
constexpr const char* kAttributionFile = "attribution.jsonl";
}  // namespace

AttributionSdk::AttributionSdk() : runtime_(Runtime::current()) {
    // Hooked before the early return below, so callbacks still arrive in a run without a data
    // folder.
    frameHook_ = runtime_.addHook(Runtime::Hook::BeforeUpdate, [this](float) { frame(); });
    if (runtime_.dataDir().empty()) return;
    file_ = runtime_.dataDir() / kAttributionFile;
    out_.open(file_, std::ios::binary | std::ios::app);
    if (!out_) log::warn("could not open {}; ad impressions for attribution are kept in memory only", file_.string());
}

AttributionSdk::~AttributionSdk() = default;

AttributionSdk& AttributionSdk::current() { return Runtime::current().service<AttributionSdk>(); }

void AttributionSdk::later(double seconds, std::function<void()> fn) {
    pending_.push_back(Pending{runtime_.time().unscaledTime + seconds, std::move(fn)});
}

void AttributionSdk::frame() {
    const double now = runtime_.time().unscaledTime;
    // Due entries leave the queue before any is called, because a callback may call later(), and
    // growing pending_ would invalidate the iterator. Entries due in one frame run in the order
    // queued, not by due time.
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->due <= now) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (Pending& p : due) p.fn();
}

void AttributionSdk::preInit(std::string_view appKey) {
    preInitialized_ = true;
    appKey_ = std::string(appKey);
}

void AttributionSdk::init(std::string_view appKey, Config config) {
    int code = 0;
    if (appKey.empty()) {
        code = kInvalidAppKey;
    } else if (!preInitialized_ || appKey != appKey_) {
        code = kNotPreInitialized;
    }
    if (config.logEnabled) {
        log::info("attribution: starting with an app key of {} characters", appKey.size());
    }
    // Captured by value, as init has returned by the time this runs. With init at 10.0 s, onInit
    // comes on the first frame from 10.1 s; if that is 10.11 s, the attribution answer comes from
    // 10.41 s.
    later(kInitSeconds, [this, code, config] {
        // Set before onInit, so the callback already reads the new state.
        initialized_ = code == 0;
        if (config.onInit) config.onInit(code);
        if (code != 0) return;
        later(kAttributionSeconds, [this, config] {
            const bool online = runtime_.service<NetworkReachability>().online();
            Attribution data;
            if (online) {
                data["channel_name"] = "organic";
                data["attribution_touch_type"] = "organic";
                data["install_time"] = Clock::formatIso8601(runtime_.clock().nowUtc());
            }
            if (config.onAttribution) config.onAttribution(online ? 0 : kOffline, data);
        });
    });
}

std::string AttributionSdk::toJsonLine(const AdImpressionRecord& r, const std::string& wallTime, bool sdkInitialized) {
    nlohmann::ordered_json j;
    j["ad_network_platform"] = r.adNetworkPlatform;
    j["mediation_platform"] = r.mediationPlatform;
    j["ad_app_id"] = r.adAppId;
    j["ad_unit_id"] = r.adUnitId;
    j["ad_type"] = r.adType;
    j["ecpm"] = r.ecpm;
    j["currency"] = r.currency;
    j["rendered"] = r.rendered;
    j["custom_properties"] = r.customProperties;
    j["wall_time"] = wallTime;
    j["sdk_initialized"] = sdkInitialized;
    // Indent -1 keeps the record on one line, and the replace handler swaps invalid UTF-8 for a
    // replacement character where dump would otherwise throw.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void AttributionSdk::trackAdImpression(const AdImpressionRecord& record) {
    impressions_.push_back(record);
    if (!out_.is_open()) return;
    out_ << toJsonLine(record, Clock::formatIso8601(runtime_.clock().nowUtc()), initialized_) << '\n';
    out_.flush();
    if (!out_) {
        log::warn("writing {} failed; ad impressions for attribution are kept in memory only from now on", file_.string());
        // Closing makes is_open() false, so later impressions skip the file and the warning is not
        // repeated.
        out_.close();
    }
}

}  // namespace engine

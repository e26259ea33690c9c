/*
 * Stamps each event with game and wall time, counts it by name, appends it to a file as a JSON
 * line and keeps it in a bounded list. The constructor decides whether a file is used; after that
 * the stream's open state is the switch, and a failed write closes it for good. Counts and the
 * list don't depend on the file, so they go on either way.
 */
#include "engine/platform/AnalyticsLog.h"

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
constexpr const char* kAnalyticsFile = "analytics.jsonl";
constexpr const char* kRotatedName = "analytics.1.jsonl";
constexpr size_t kMaxRecent = 4096;
}  // namespace

AnalyticsLog::AnalyticsLog() : AnalyticsLog(Runtime::current().dataDir(), &Runtime::current().clock()) {}

AnalyticsLog::AnalyticsLog(const std::filesystem::path& folder, const Clock* clock) : clock_(clock) {
    if (folder.empty()) return;
    file_ = folder / kAnalyticsFile;
    std::error_code ec;
    // For a missing file, file_size returns the largest uintmax_t, which would pass the size test,
    // so ec must be checked too, and after the call that sets it.
    if (std::filesystem::file_size(file_, ec) > kRotateBytes && !ec) {
        // A failed rename is not reported: the open below then appends to the old file.
        std::filesystem::rename(file_, folder / kRotatedName, ec);
    }
    out_.open(file_, std::ios::binary | std::ios::app);
    if (!out_) log::warn("could not open {}; analytics events are kept in memory only", file_.string());
}

AnalyticsLog::~AnalyticsLog() = default;

void AnalyticsLog::logEvent(std::string_view name) { logEvent(name, {}); }

void AnalyticsLog::logEvent(std::string_view name, Params params) {
    Event e;
    e.name = std::string(name);
    e.params = std::move(params);
    const Runtime* rt = Runtime::currentOrNull();
    e.gameTime = rt ? rt->time().time : 0.0;
    e.wallTime = Clock::formatIso8601(clock_ ? clock_->nowUtc() : std::chrono::system_clock::now());
    ++counts_[e.name];
    ++total_;
    if (out_.is_open()) {
        out_ << toJsonLine(e) << '\n';
        out_.flush();
        if (!out_) {
            log::warn("writing {} failed; analytics events are kept in memory only from now on", file_.string());
            out_.close();
        }
    }
    // Dropping half at once keeps the shifting of elements rare: at 4096 events the oldest 2048
    // go, and the push leaves 2049.
    if (recent_.size() >= kMaxRecent) recent_.erase(recent_.begin(), recent_.begin() + kMaxRecent / 2);
    recent_.push_back(std::move(e));
}

int AnalyticsLog::count(std::string_view name) const {
    auto it = counts_.find(name);
    return it == counts_.end() ? 0 : it->second;
}

std::string AnalyticsLog::toJsonLine(const Event& e) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // Not a structured binding: clang before 16 cannot capture one in the lambda.
    for (const auto& entry : e.params) {
        const auto& key = entry.first;
        // A key given twice keeps its first position but takes the last value.
        std::visit([&](const auto& v) { params[key] = v; }, entry.second);
    }
    nlohmann::ordered_json j;
    j["name"] = e.name;
    j["params"] = std::move(params);
    j["game_time"] = e.gameTime;
    j["wall_time"] = e.wallTime;
    // Names and texts come from game data; a byte that is not UTF-8 is replaced rather
    // than letting the whole event fail.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void AnalyticsLog::reflect(TypeBuilder<AnalyticsLog>& b) { b.op("LogEvent", &AnalyticsLog::opLogEvent); }

}  // namespace engine

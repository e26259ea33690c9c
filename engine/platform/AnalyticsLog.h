#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Registry.h"

namespace engine {

class Clock;

// The analytics event log (a runtime service). Each event is appended as one JSON line
// {"name", "params", "game_time", "wall_time"} to `analytics.jsonl` in the data folder
// and flushed at once, so a crash loses nothing already logged; events are also counted
// in memory since the service started, for scenario checks. Without a data folder, or
// when the file cannot be opened, events are kept in memory only (said once in the log).
// A file grown past kRotateBytes is renamed to analytics.1.jsonl when the log opens.
class AnalyticsLog {
public:
    using Value = std::variant<int64_t, double, std::string>;
    using Params = std::vector<std::pair<std::string, Value>>;
    static constexpr uintmax_t kRotateBytes = 8u * 1024u * 1024u;

    struct Event {
        std::string name;
        Params params;
        double gameTime = 0.0;
        std::string wallTime;  // ISO 8601, UTC
    };

    // Over the running runtime's data folder and clock.
    AnalyticsLog();
    // Over a folder (empty: memory only) and a wall clock (null: the system clock).
    AnalyticsLog(const std::filesystem::path& folder, const Clock* clock);
    ~AnalyticsLog();
    AnalyticsLog(const AnalyticsLog&) = delete;
    AnalyticsLog& operator=(const AnalyticsLog&) = delete;

    void logEvent(std::string_view name);
    void logEvent(std::string_view name, Params params);

    int count(std::string_view name) const;
    int total() const { return total_; }
    // The latest events (a long session keeps the most recent ones).
    const std::vector<Event>& recent() const { return recent_; }
    // The JSON line an event is written as.
    static std::string toJsonLine(const Event& e);

    const std::filesystem::path& file() const { return file_; }
    bool writing() const { return out_.is_open(); }

    static void reflect(TypeBuilder<AnalyticsLog>& b);

private:
    void opLogEvent(const std::string& name) { logEvent(name); }

    std::filesystem::path file_;
    const Clock* clock_ = nullptr;
    std::ofstream out_;
    std::map<std::string, int, std::less<>> counts_;
    std::vector<Event> recent_;
    int total_ = 0;
};

}  // namespace engine

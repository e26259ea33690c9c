#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/HookHandle.h"
#include "engine/platform/attribution/AdImpressionRecord.h"

namespace engine {

class Runtime;

// The install-attribution service (a runtime service): start-up with an app key, an
// attribution answer, and ad-impression records, each appended as one JSON line to
// `attribution.jsonl` in the data folder and flushed at once (memory only without a
// folder, or when the file cannot be written, said once in the log). The app key is
// never written to the log. Callbacks arrive on the main thread before `update`.
class AttributionSdk {
public:
    using Attribution = std::map<std::string, std::string>;
    struct Config {
        bool logEnabled = false;
        bool remoteConfigEnabled = false;
        std::function<void(int code)> onInit;                                   // 0: started
        std::function<void(int errorCode, const Attribution& data)> onAttribution;  // 0: attributed
    };

    static constexpr int kInvalidAppKey = 101;
    static constexpr int kNotPreInitialized = 102;
    static constexpr int kOffline = 201;
    static constexpr double kInitSeconds = 0.1;
    static constexpr double kAttributionSeconds = 0.3;

    AttributionSdk();  // over the running runtime's data folder
    ~AttributionSdk();
    AttributionSdk(const AttributionSdk&) = delete;
    AttributionSdk& operator=(const AttributionSdk&) = delete;

    static AttributionSdk& current();

    void preInit(std::string_view appKey);
    void init(std::string_view appKey, Config config);
    bool initialized() const { return initialized_; }

    void trackAdImpression(const AdImpressionRecord& record);
    const std::vector<AdImpressionRecord>& impressions() const { return impressions_; }
    const std::filesystem::path& file() const { return file_; }

    // The JSON line a record is written as, with the wall-clock moment it was recorded.
    static std::string toJsonLine(const AdImpressionRecord& r, const std::string& wallTime, bool sdkInitialized);

private:
    struct Pending {
        double due;
        std::function<void()> fn;
    };
    void later(double seconds, std::function<void()> fn);
    void frame();

    Runtime& runtime_;
    std::filesystem::path file_;
    std::ofstream out_;
    bool preInitialized_ = false;
    bool initialized_ = false;
    std::string appKey_;
    std::vector<AdImpressionRecord> impressions_;
    std::vector<Pending> pending_;
    // Last, so it is let go first: the hook stops before anything it calls is gone.
    HookHandle frameHook_;
};

}  // namespace engine

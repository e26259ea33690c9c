/*
 * Answers the game's questions about its device and carries out or records what it asks for.
 * Memory comes from an override, a cached reading or a fallback, in that order; links pass through
 * LinkOpener and are logged whatever the outcome. Setters that can refuse a value warn and leave
 * the state as it was. The quality level is kept a valid index into the name table, which
 * qualityName() relies on.
 */
#include "engine/platform/Device.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/LinkOpener.h"

namespace engine {

namespace {
// What a machine whose memory cannot be read is taken to have: a mid-range phone, so
// the game picks a middle view distance rather than its lowest.
constexpr int kFallbackMemoryMb = 4096;
}  // namespace

// The game starts at index 3, "High".
Device::Device()
    : qualityNames_{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"}, qualityLevel_(3) {}

// Looks for the first line that starts with MemTotal: and decides on that line alone. "MemTotal:
// 16384000 kB" gives 16384000 / 1024 = 16000; a missing number, one too large to parse, zero or
// another unit gives nothing.
std::optional<int> Device::parseMemInfoMb(std::string_view meminfo) {
    constexpr std::string_view key = "MemTotal:";
    size_t at = 0;
    while (at < meminfo.size()) {
        // Without a final newline find() returns npos, which min() turns into the end of the text.
        const size_t end = std::min(meminfo.find('\n', at), meminfo.size());
        std::string_view line = meminfo.substr(at, end - at);
        at = end + 1;
        if (line.substr(0, key.size()) != key) continue;
        line.remove_prefix(key.size());
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        long long kb = 0;
        const auto [ptr, ec] = std::from_chars(line.data(), line.data() + line.size(), kb);
        if (ec != std::errc() || kb <= 0) return std::nullopt;
        std::string_view unit(ptr, static_cast<size_t>(line.data() + line.size() - ptr));
        while (!unit.empty() && unit.front() == ' ') unit.remove_prefix(1);
        if (unit.substr(0, 2) != "kB") return std::nullopt;
        return static_cast<int>(kb / 1024);
    }
    return std::nullopt;
}

// The override is checked on every call, so it wins even after the file has been read.
int Device::systemMemoryMb() const {
    if (memoryOverrideMb_) return *memoryOverrideMb_;
    if (!memoryMb_) {
        std::ifstream in("/proc/meminfo");
        std::stringstream text;
        text << in.rdbuf();
        // If the file cannot be opened the text stays empty and the parse yields nothing. The
        // fallback is stored like a real reading, so the file is read and the warning logged only
        // once.
        memoryMb_ = parseMemInfoMb(text.str());
        if (!memoryMb_) {
            log::warn("could not read the memory size from /proc/meminfo; taking {} MB", kFallbackMemoryMb);
            memoryMb_ = kFallbackMemoryMb;
        }
    }
    return *memoryMb_;
}

bool Device::setSystemMemoryMb(int megabytes) {
    if (megabytes <= 0) {
        log::warn("device memory must be a positive number of MB, not {}", megabytes);
        return false;
    }
    memoryOverrideMb_ = megabytes;
    return true;
}

void Device::quit() {
    if (Runtime* rt = Runtime::currentOrNull()) rt->requestQuit();
}

// Each attempt lands in links_, refused ones with their reason. With launching off, an accepted
// link counts as opened although no browser starts.
bool Device::openUrl(std::string_view url) {
    Link l;
    l.url = std::string(url);
    if (auto why = LinkOpener::check(url)) {
        log::warn("link not opened: {}", *why);
        l.reason = *why;
        links_.push_back(std::move(l));
        return false;
    }
    l.opened = true;
    if (launchLinks_ && !LinkOpener::launch(url)) {
        l.opened = false;
        l.reason = "the browser could not be started";
    }
    // Taken before l is moved into the list.
    const bool ok = l.opened;
    links_.push_back(std::move(l));
    return ok;
}

void Device::setQualityNames(std::vector<std::string> names) {
    if (names.empty()) return;
    qualityNames_ = std::move(names);
    // Keeps the index inside a shorter table: level 3 with two names becomes 1. An empty table is
    // refused above, as it would have no valid index.
    if (qualityLevel_ >= static_cast<int>(qualityNames_.size())) qualityLevel_ = static_cast<int>(qualityNames_.size()) - 1;
}

bool Device::setQualityLevel(int index) {
    if (index < 0 || index >= static_cast<int>(qualityNames_.size())) {
        log::warn("no quality level {} (there are {})", index, qualityNames_.size());
        return false;
    }
    qualityLevel_ = index;
    return true;
}

const std::string& Device::qualityName() const { return qualityNames_[static_cast<size_t>(qualityLevel_)]; }

void Device::vibrate() {
    // Counted even when no handler is set, so a headless run can still check it.
    ++vibrations_;
    if (onVibrate_) onVibrate_();
}

bool Device::hasPermission(std::string_view permission) const { return granted_.count(permission) > 0; }

// Repeated requests are all recorded. A grant lasts: a later answer of no does not take back a
// permission already given.
void Device::requestPermission(std::string_view permission) {
    permissionRequests_.emplace_back(permission);
    if (grantOnRequest_) granted_.emplace(permission);
}

void Device::reflect(TypeBuilder<Device>& b) {
    b.property("systemMemorySize", &Device::systemMemoryMb, &Device::setSystemMemoryMb)
        .property("keepScreenAwake", &Device::keepScreenAwake, &Device::setKeepScreenAwake)
        .readOnly("qualityLevel", &Device::qualityLevel)
        .readOnly("vibrationCount", &Device::vibrationCount)
        .property("sdkLevel", &Device::sdkLevel, &Device::setSdkLevel)
        .op("Quit", &Device::quit)
        .op("OpenURL", &Device::opOpenUrl)
        .op("SetQualityLevel", &Device::opSetQualityLevel)
        .op("Vibrate", &Device::vibrate)
        .op("RequestPermission", &Device::opRequestPermission)
        .op("OpenWifiSettings", &Device::openWifiSettings);
}

}  // namespace engine

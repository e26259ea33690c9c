/*
 * Keeps a list of timed notifications in memory and mirrors it to a JSON file that is rewritten
 * whole after a change. Construction loads the file; with the default constructor a frame hook
 * then calls deliverDue(), which copies due entries to delivered_ and drops or re-times them in
 * pending_. takeDelivered() hands out the part of delivered_ past the index taken_, so delivered_
 * must only grow. An empty file_ turns load() and save() into no-ops.
 */
#include "engine/platform/LocalNotifications.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

using Json = nlohmann::json;
constexpr const char* kNotificationsFile = "notifications.json";
constexpr double kMinRepeatSeconds = 1.0;

// Anything finer than a millisecond is cut off, so a fire time read back can differ from the
// scheduled one by less than a millisecond.
int64_t toMillis(Clock::TimePoint t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

Clock::TimePoint fromMillis(int64_t ms) {
    return Clock::TimePoint(std::chrono::duration_cast<Clock::TimePoint::duration>(std::chrono::milliseconds(ms)));
}

std::filesystem::path fileIn(const std::filesystem::path& folder) {
    return folder.empty() ? std::filesystem::path() : folder / kNotificationsFile;
}

std::string textOf(const Json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

LocalNotifications::LocalNotifications()
    : LocalNotifications(Runtime::current().dataDir(), Runtime::current().clock()) {
    // Added after the delegated constructor has loaded the list, so the first frame already sees
    // the stored notifications.
    frameHook_ = Runtime::current().addHook(Runtime::Hook::BeforeUpdate, [this](float) { deliverDue(); });
}

LocalNotifications::LocalNotifications(std::filesystem::path folder, const Clock& clock)
    : file_(fileIn(folder)), clock_(clock) {
    load();
}

LocalNotifications::~LocalNotifications() = default;

void LocalNotifications::load() {
    if (file_.empty()) return;
    std::error_code ec;
    // The error_code overload does not throw: a check that fails counts as no file, and the list
    // starts empty.
    if (!std::filesystem::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    std::stringstream buf;
    buf << in.rdbuf();
    // With exceptions turned off, broken JSON gives a discarded value, so damaged text and a wrong
    // shape are handled by the same branch below.
    Json doc = Json::parse(buf.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("pending") || !doc["pending"].is_array()) {
        const auto aside = file_.string() + ".corrupt-" + std::to_string(static_cast<int64_t>(clock_.unixSeconds()));
        std::filesystem::rename(file_, aside, ec);
        log::warn("{} could not be read; moved it to {} and started with no notifications", file_.string(), aside);
        return;
    }
    for (const Json& j : doc["pending"]) {
        // Only the entry at fault is skipped; the others still load.
        if (!j.is_object() || !j.contains("id") || !j["id"].is_number_integer() || !j.contains("fire_time_ms") ||
            !j["fire_time_ms"].is_number_integer()) {
            log::warn("skipped a notification in {} that lacks its id or time", file_.string());
            continue;
        }
        LocalNotification n;
        n.id = j["id"].get<int>();
        n.title = textOf(j, "title");
        n.text = textOf(j, "text");
        n.smallIcon = textOf(j, "small_icon");
        n.largeIcon = textOf(j, "large_icon");
        n.data = textOf(j, "data");
        n.fireTime = fromMillis(j["fire_time_ms"].get<int64_t>());
        if (auto r = j.find("repeat_seconds"); r != j.end() && r->is_number()) n.repeatSeconds = r->get<double>();
        // A stored repeat that schedule() would refuse becomes a single firing: 0.5 turns into 0.
        // deliverDue() divides by the repeat, so it must be 0 or a finite number of at least a
        // second.
        if (!std::isfinite(n.repeatSeconds) || (n.repeatSeconds != 0.0 && n.repeatSeconds < kMinRepeatSeconds)) {
            n.repeatSeconds = 0.0;
        }
        if (n.id <= 0) continue;
        // Keeps new ids clear of the loaded ones: ids 3 and 7 leave nextId_ at 8.
        nextId_ = std::max(nextId_, n.id + 1);
        pending_.push_back(std::move(n));
    }
    // The stored counter also covers ids whose notifications are gone. With an empty list and
    // next_id 12, the next new id is 12 and not 1 again.
    if (auto it = doc.find("next_id"); it != doc.end() && it->is_number_integer()) {
        nextId_ = std::max(nextId_, it->get<int>());
    }
}

void LocalNotifications::save() const {
    if (file_.empty()) return;
    Json list = Json::array();
    for (const LocalNotification& n : pending_) {
        // load() takes the moment from fire_time_ms alone; fire_time repeats it as text.
        list.push_back({{"id", n.id},
                        {"title", n.title},
                        {"text", n.text},
                        {"small_icon", n.smallIcon},
                        {"large_icon", n.largeIcon},
                        {"data", n.data},
                        {"fire_time_ms", toMillis(n.fireTime)},
                        {"fire_time", Clock::formatIso8601(n.fireTime)},
                        {"repeat_seconds", n.repeatSeconds}});
    }
    const Json doc = {{"version", 1}, {"next_id", nextId_}, {"pending", std::move(list)}};
    // Written beside and renamed over, so a crash mid-write leaves the old list whole.
    std::error_code ec;
    // An error here needs no check of its own: without the folder the stream below fails to open
    // and written stays false.
    std::filesystem::create_directories(file_.parent_path(), ec);
    const std::filesystem::path tmp = file_.string() + ".tmp";
    bool written = false;
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        // The replace handler swaps invalid UTF-8 in a title or text for a replacement character;
        // the default handler would throw.
        out << doc.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
        // Flushed before the state is read, as a full disk may show only when buffered bytes go
        // out. The block then closes the file before it is renamed or removed.
        out.flush();
        written = static_cast<bool>(out);
    }
    if (!written) {
        log::error("could not write {}; notifications are kept for this run only", tmp.string());
        // A full disk leaves a half-written file that nothing would read or remove.
        std::filesystem::remove(tmp, ec);
        return;
    }
    std::filesystem::rename(tmp, file_, ec);
    if (ec) log::error("could not replace {}: {}", file_.string(), ec.message());
}

int LocalNotifications::schedule(LocalNotification n) {
    if (!std::isfinite(n.repeatSeconds) || n.repeatSeconds < 0.0 ||
        (n.repeatSeconds > 0.0 && n.repeatSeconds < kMinRepeatSeconds)) {
        log::warn("notification '{}' not scheduled: a repeat must be 0 or at least {} s", n.title, kMinRepeatSeconds);
        return 0;
    }
    // With nextId_ at 5, a new notification gets 5 and leaves 6. A caller's own id 9 moves nextId_
    // to 10, so a later new id cannot replace that notification by accident.
    if (n.id <= 0) n.id = nextId_++;
    nextId_ = std::max(nextId_, n.id + 1);
    // Copied out because n is moved into the list before the id is returned.
    const int id = n.id;
    auto same = std::find_if(pending_.begin(), pending_.end(), [&](const LocalNotification& p) { return p.id == id; });
    if (same != pending_.end()) {
        *same = std::move(n);
    } else {
        pending_.push_back(std::move(n));
    }
    save();
    return id;
}

int LocalNotifications::scheduleIn(double seconds, std::string title, std::string text, double repeatSeconds) {
    // Checked before the cast to clock ticks, which has no defined result for infinity or NaN. 0
    // is also what schedule() returns on refusal.
    if (!std::isfinite(seconds)) return 0;
    LocalNotification n;
    n.title = std::move(title);
    n.text = std::move(text);
    // A negative delay counts as zero, so the notification is due at the next deliverDue().
    n.fireTime = clock_.nowUtc() + std::chrono::duration_cast<Clock::TimePoint::duration>(
                                       std::chrono::duration<double>(std::max(0.0, seconds)));
    n.repeatSeconds = repeatSeconds;
    return schedule(std::move(n));
}

bool LocalNotifications::cancel(int id) {
    auto it = std::find_if(pending_.begin(), pending_.end(), [&](const LocalNotification& p) { return p.id == id; });
    if (it == pending_.end()) return false;
    pending_.erase(it);
    save();
    return true;
}

// nextId_ is left alone, so ids given out before are not handed out again.
void LocalNotifications::cancelAll() {
    pending_.clear();
    save();
}

// Sorts a copy, so pending_ keeps its own order; entries with the same fire time stay in that
// order.
std::vector<LocalNotification> LocalNotifications::pending() const {
    std::vector<LocalNotification> out = pending_;
    std::stable_sort(out.begin(), out.end(),
                     [](const LocalNotification& a, const LocalNotification& b) { return a.fireTime < b.fireTime; });
    return out;
}

bool LocalNotifications::isScheduled(std::string_view title) const {
    return std::any_of(pending_.begin(), pending_.end(), [&](const LocalNotification& n) { return n.title == title; });
}

int LocalNotifications::deliverDue() {
    // Read once, so the whole pass judges every entry against the same moment.
    const Clock::TimePoint now = clock_.nowUtc();
    int count = 0;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->fireTime > now) {
            ++it;
            continue;
        }
        // Copied before the fire time moves on, so the delivered entry keeps the moment it was
        // due.
        delivered_.push_back(*it);
        ++count;
        if (it->repeatSeconds > 0.0) {
            // Straight to the first moment after now: the missed ones are not replayed.
            const double behind = std::chrono::duration<double>(now - it->fireTime).count();
            // An hourly reminder due 9000 s ago: floor(9000 / 3600) is 2, plus 1 makes 3 periods,
            // so it fires next in 1800 s. The added period also covers an exact hit: 0 s behind
            // still moves on by one period instead of staying due.
            const double periods = std::floor(behind / it->repeatSeconds) + 1.0;
            it->fireTime += std::chrono::duration_cast<Clock::TimePoint::duration>(
                std::chrono::duration<double>(periods * it->repeatSeconds));
            ++it;
        } else {
            it = pending_.erase(it);
        }
    }
    // This runs every frame under the hook, so the file is written only when something was
    // delivered, and once for the whole pass.
    if (count > 0) save();
    return count;
}

// Nothing leaves delivered_; only the index moves. With five delivered and taken_ at 3, the last
// two are returned and a second call gives an empty list.
std::vector<LocalNotification> LocalNotifications::takeDelivered() {
    std::vector<LocalNotification> out(delivered_.begin() + static_cast<std::ptrdiff_t>(taken_), delivered_.end());
    taken_ = delivered_.size();
    return out;
}

}  // namespace engine

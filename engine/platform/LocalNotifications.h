#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/HookHandle.h"
#include "engine/core/Clock.h"
#include "engine/platform/LocalNotification.h"

namespace engine {

class Runtime;

// Local notifications (a runtime service): scheduled for a moment of the wall clock,
// once or repeating, and kept in `notifications.json` in the data folder so they
// survive the app being closed, as the phone's own notification list would. A
// notification whose moment has passed is delivered (kept for the window to show) and
// dropped, or, when it repeats, moved on to its next moment in the future; an app
// closed for three days shows one hourly reminder, not seventy-two.
//
// Scheduling with the id of a pending notification replaces it, so a screen that
// schedules its reminder every time it opens can keep a single one by passing a fixed
// id. A file that cannot be read is moved aside (notifications.json.corrupt-<time>)
// and the list starts empty; nothing is overwritten.
class LocalNotifications {
public:
    // Over the running runtime's data folder and clock; delivers due notifications
    // every frame. Without a data folder the list lives in memory only.
    LocalNotifications();
    // Over a folder (empty: memory only) and a clock; delivers only through deliverDue().
    LocalNotifications(std::filesystem::path folder, const Clock& clock);
    ~LocalNotifications();
    LocalNotifications(const LocalNotifications&) = delete;
    LocalNotifications& operator=(const LocalNotifications&) = delete;

    // Returns the id, or 0 when refused (a repeat that is negative, under a second or
    // not a number).
    int schedule(LocalNotification n);
    int scheduleIn(double seconds, std::string title, std::string text, double repeatSeconds = 0.0);
    bool cancel(int id);
    void cancelAll();

    // Pending notifications, soonest first.
    std::vector<LocalNotification> pending() const;
    bool isScheduled(std::string_view title) const;

    // Delivers what is due now; returns how many were delivered.
    int deliverDue();
    // Delivered since the service started, oldest first.
    const std::vector<LocalNotification>& delivered() const { return delivered_; }
    // The delivered notifications not yet taken (the window shows them once).
    std::vector<LocalNotification> takeDelivered();

    const std::filesystem::path& file() const { return file_; }

private:
    void load();
    void save() const;

    std::filesystem::path file_;
    const Clock& clock_;
    std::vector<LocalNotification> pending_;
    std::vector<LocalNotification> delivered_;
    size_t taken_ = 0;
    int nextId_ = 1;
    // Last, so it is let go first: the hook stops before anything it calls is gone.
    HookHandle frameHook_;
};

}  // namespace engine

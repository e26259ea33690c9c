/*
 * Runs LocalNotifications against a temporary folder and a simulated clock, so due times are
 * reached by advancing the clock instead of waiting. Most tests change a list and then construct a
 * second one over the same folder: whatever the second one reports must have come from
 * notifications.json. One test lets a running engine deliver as its frames pass, and the last
 * forks a child so that a file size limit can make a save fail without touching the test process.
 */
#include "engine/platform/LocalNotifications.h"

#include <csignal>
#include <fstream>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/TestRuntime.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// The lists take this clock at construction, and advancing it afterwards still moves their idea of
// now, which the delivery test relies on.
struct LocalNotificationsTest : ::testing::Test {
    testsupport::TempDir dir;
    Clock clock = Clock::simulated(std::chrono::system_clock::from_time_t(1798000000));
};

// Keeps the order of pending(), so comparing the result checks the order as well as the content.
std::vector<std::string> titles(const LocalNotifications& n) {
    std::vector<std::string> out;
    for (const auto& p : n.pending()) out.push_back(p.title);
    return out;
}

}  // namespace

TEST_F(LocalNotificationsTest, PendingNotificationsSurviveAReopenOverTheSameFolder) {
    Clock::TimePoint reminderAt;
    {
        // The inner block destroys this list before the folder is opened again, so the two never
        // overlap.
        LocalNotifications n(dir.path(), clock);
        LocalNotification daily;
        daily.title = "\U0001F381 Daily Reward Ready!";
        daily.text = "Your new reward is ready to claim!";
        daily.smallIcon = "icon_2";
        daily.fireTime = clock.nowUtc() + 24h;
        EXPECT_GT(n.schedule(daily), 0);
        const int reminder = n.scheduleIn(3600, "\U0001F6A8 Auction Ending Soon!", "Jump in now", 3600);
        ASSERT_GT(reminder, 0);
        // The reminder was scheduled second but is due in 1 hour against 24, so it comes first in
        // pending().
        reminderAt = n.pending()[0].fireTime;
        EXPECT_EQ(n.scheduleIn(10, "spam", "x", 0.01), 0) << "a sub-second repeat is refused";
    }
    LocalNotifications again(dir.path(), clock);
    EXPECT_EQ(titles(again), (std::vector<std::string>{"\U0001F6A8 Auction Ending Soon!", "\U0001F381 Daily Reward Ready!"}));
    EXPECT_TRUE(again.isScheduled("\U0001F381 Daily Reward Ready!"));
    const auto p = again.pending();
    EXPECT_EQ(p[0].fireTime, reminderAt);
    EXPECT_EQ(p[0].repeatSeconds, 3600.0);
    EXPECT_EQ(p[1].smallIcon, "icon_2");
    // Ids read from the file must stay taken, because scheduling with a pending id replaces that
    // entry.
    EXPECT_NE(again.scheduleIn(1, "new", "x"), p[0].id) << "ids are not handed out twice";
}

TEST_F(LocalNotificationsTest, SchedulingWithAPendingIdReplacesItAndCancelRemoves) {
    LocalNotifications n(dir.path(), clock);
    LocalNotification r;
    r.id = 7;
    r.title = "Reminder";
    r.fireTime = clock.nowUtc() + 1h;
    n.schedule(r);
    // The same id 7 again overwrites the first entry, so the list holds one reminder and the
    // second cancel(7) below finds nothing.
    n.schedule(r);
    EXPECT_EQ(n.pending().size(), 1u);
    const int other = n.scheduleIn(60, "Other", "");
    EXPECT_TRUE(n.cancel(7));
    EXPECT_FALSE(n.cancel(7));
    EXPECT_EQ(titles(n), std::vector<std::string>{"Other"});
    n.cancelAll();
    EXPECT_TRUE(n.pending().empty());
    // A fresh list proves that cancelAll also emptied the saved file, not just memory.
    EXPECT_TRUE(LocalNotifications(dir.path(), clock).pending().empty());
    EXPECT_NE(other, 0);
}

TEST_F(LocalNotificationsTest, DueNotificationsAreDeliveredOnceAndRepeatsMoveToTheirNextMoment) {
    LocalNotifications n(dir.path(), clock);
    n.scheduleIn(24 * 3600, "Daily", "");
    n.scheduleIn(3600, "Hourly", "", 3600);
    // That is 261000 seconds, or 72.5 hourly periods. The hourly one is still delivered once, not
    // 72 times, and moves to period 73 at 262800 seconds, 1800 seconds from now.
    clock.advance(3 * 24 * 3600 + 1800);  // closed for three days and a half hour
    EXPECT_EQ(n.deliverDue(), 2);
    EXPECT_EQ(n.deliverDue(), 0);
    EXPECT_EQ(titles(n), std::vector<std::string>{"Hourly"});
    EXPECT_EQ(n.pending()[0].fireTime - clock.nowUtc(), std::chrono::duration_cast<Clock::TimePoint::duration>(1800s));

    const auto shown = n.takeDelivered();
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_TRUE(n.takeDelivered().empty());
    EXPECT_EQ(titles(LocalNotifications(dir.path(), clock)), std::vector<std::string>{"Hourly"});
}

TEST_F(LocalNotificationsTest, AnUnreadableFileIsMovedAsideAndNothingIsLost) {
    { std::ofstream(dir.path() / "notifications.json") << "{ not json"; }
    LocalNotifications n(dir.path(), clock);
    EXPECT_TRUE(n.pending().empty());
    int aside = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        // Finding the prefix with rfind at position 0 is a starts-with test, since the rest of the
        // name varies.
        if (e.path().filename().string().rfind("notifications.json.corrupt-", 0) == 0) ++aside;
    }
    EXPECT_EQ(aside, 1);
    n.scheduleIn(60, "Fresh", "");
    EXPECT_EQ(titles(LocalNotifications(dir.path(), clock)), std::vector<std::string>{"Fresh"});
}

TEST_F(LocalNotificationsTest, WithoutAFolderTheListLivesInMemory) {
    // An empty path means there is no file, and the fixture's folder must stay untouched.
    LocalNotifications n({}, clock);
    n.scheduleIn(60, "Memory", "");
    EXPECT_TRUE(n.isScheduled("Memory"));
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(LocalNotificationsService, DeliversDueNotificationsAsFramesRun) {
    testsupport::TestRuntime run;
    auto& n = run.rt().service<LocalNotifications>();
    n.scheduleIn(0.5, "Soon", "");
    run.seconds(0.4);
    EXPECT_TRUE(n.delivered().empty());
    run.seconds(0.2);
    ASSERT_EQ(n.delivered().size(), 1u);
    EXPECT_EQ(n.delivered()[0].title, "Soon");
    EXPECT_EQ(n.file(), run.dataDir() / "notifications.json");
}

TEST_F(LocalNotificationsTest, AListThatCannotBeWrittenLeavesTheOldOneWholeAndNoScrapBehind) {
    { LocalNotifications(dir.path(), clock).scheduleIn(60, "Old", ""); }
    // A child that may write no file past a few hundred bytes, as on a nearly full disk.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default SIGXFSZ kills the process. Ignored, it turns a write past the limit into an
        // ordinary error that the save has to handle.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // The 4096-character text below cannot fit in 512 bytes, so the save must fail. The child
        // leaves through _exit, so it never runs the fixture's cleanup of the shared folder.
        limit.rlim_cur = 512;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(10);
        LocalNotifications n(dir.path(), clock);
        n.scheduleIn(60, "New", std::string(4096, 'x'));
        ::_exit(n.isScheduled("New") ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "1: the list in memory lost the new one";
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "notifications.json.tmp"));
    EXPECT_EQ(titles(LocalNotifications(dir.path(), clock)), std::vector<std::string>{"Old"});
}

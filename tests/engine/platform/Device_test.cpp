/*
 * Checks the device facts and actions a game asks for: memory size, quality level, links,
 * vibration, permissions and quitting. Values that are out of range are refused and leave the last
 * good one in place. Actions are recorded, so the tests can read back what was asked for, and
 * quitting is passed on to the runtime.
 */
#include "engine/platform/Device.h"

#include <gtest/gtest.h>

#include "support/TestRuntime.h"

using namespace engine;

TEST(Device, ReadsTheMemoryTotalFromMeminfo) {
    struct Case {
        const char* text;
        std::optional<int> mb;
    };
    for (const Case& c : {
             // Kilobytes become megabytes by dividing by 1024: 16318612 gives 15936 and 2097152
             // gives 2048. The line may stand anywhere and use blanks or a tab. A missing line, a
             // non-number, a negative number or a unit other than kB gives no value.
             Case{"MemTotal:       16318612 kB\nMemFree:  1 kB\n", 15936},
             Case{"MemFree:  1 kB\nMemTotal:\t2097152 kB\n", 2048},
             Case{"MemFree: 1 kB\n", std::nullopt},
             Case{"MemTotal: lots kB\n", std::nullopt},
             Case{"MemTotal: 2097152 MB\n", std::nullopt},
             Case{"MemTotal: -5 kB\n", std::nullopt},
             Case{"", std::nullopt},
         }) {
        EXPECT_EQ(Device::parseMemInfoMb(c.text), c.mb) << c.text;
    }
    Device d;
    EXPECT_GT(d.systemMemoryMb(), 0);
}

TEST(Device, TheCommandLineMemorySizeWinsWhenItIsPositive) {
    Device d;
    EXPECT_TRUE(d.setSystemMemoryMb(3000));
    EXPECT_FALSE(d.setSystemMemoryMb(0));
    EXPECT_FALSE(d.setSystemMemoryMb(-1));
    EXPECT_EQ(d.systemMemoryMb(), 3000);
}

TEST(Device, QualityLevelsTheGameUsesExistAndOthersAreRefused) {
    Device d;
    for (int level : {1, 3, 4}) {
        EXPECT_TRUE(d.setQualityLevel(level));
        EXPECT_EQ(d.qualityLevel(), level);
    }
    EXPECT_FALSE(d.setQualityLevel(6));
    EXPECT_FALSE(d.setQualityLevel(-1));
    // Both refusals left the last accepted level, 4, in place.
    EXPECT_EQ(d.qualityLevel(), 4);

    // Level 4 is past the end of a three-name table, so it drops to the last index, 2.
    d.setQualityNames({"Low", "Medium", "High"});
    EXPECT_EQ(d.qualityLevel(), 2) << "a shorter table keeps the level inside it";
    EXPECT_EQ(d.qualityName(), "High");
}

TEST(Device, HeadlessRunsRecordLinksWithoutStartingABrowser) {
    Device d;
    EXPECT_TRUE(d.openUrl("https://example.com/privacy"));
    // A refused link still gets an entry, marked as not opened and with a reason.
    EXPECT_FALSE(d.openUrl("javascript:alert(1)"));
    ASSERT_EQ(d.links().size(), 2u);
    EXPECT_TRUE(d.links()[0].opened);
    EXPECT_FALSE(d.links()[1].opened);
    EXPECT_FALSE(d.links()[1].reason.empty());
}

TEST(Device, RecordsVibrationsPermissionRequestsAndQuits) {
    testsupport::TestRuntime run;
    Device& d = run.rt().service<Device>();
    int rumbles = 0;
    d.setVibrationHandler([&] { ++rumbles; });
    d.vibrate();
    d.vibrate();
    EXPECT_EQ(d.vibrationCount(), 2);
    EXPECT_EQ(rumbles, 2);

    EXPECT_EQ(d.sdkLevel(), 34);
    const char* post = "android.permission.POST_NOTIFICATIONS";
    EXPECT_FALSE(d.hasPermission(post));
    // The answer is set beforehand and takes effect within requestPermission, so hasPermission can
    // be read right after it. Refused requests are recorded too, hence two at the end.
    d.setPermissionAnswer(false);
    d.requestPermission(post);
    EXPECT_FALSE(d.hasPermission(post));
    d.setPermissionAnswer(true);
    d.requestPermission(post);
    EXPECT_TRUE(d.hasPermission(post));
    EXPECT_EQ(d.permissionRequests().size(), 2u);

    EXPECT_FALSE(run.rt().quitRequested());
    d.quit();
    EXPECT_TRUE(run.rt().quitRequested());
}

/*
 * Writes through plain spdlog calls while a frontend::DeviceLog is alive, then judges what that
 * left behind. One test looks at the files in the log folder, the other at the text in the error
 * stream. In both the log object sits in an inner scope, so its destructor has run before the
 * results are read.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <sys/stat.h>

#include <spdlog/spdlog.h>

#include "app/headless/DeviceLog.h"
#include "support/TestRuntime.h"

namespace fs = std::filesystem;

namespace {

// A log that grows by a mission's worth every run must not grow for ever.
TEST(DeviceLog, IsRotatedAtItsSizeLimitAcrossRunsAndKeptPrivate) {
    testsupport::TempDir dir;
    const fs::path file = dir.path() / "logs" / "device.log";
    constexpr std::size_t kLimit = 16 * 1024;
    std::ostringstream err;
    for (int run = 0; run < 4; ++run) {
        frontend::DeviceLog log(file, err, kLimit);
        // Each message has at least 54 characters, so a run writes over 10,800 bytes and four runs
        // over 43,200. That is more than two files of 16,384 bytes hold, which forces rotation.
        for (int i = 0; i < 200; ++i) spdlog::info("run {} line {}: {}", run, i, std::string(40, 'x'));
    }
    ASSERT_TRUE(fs::exists(file));
    EXPECT_LE(fs::file_size(file), kLimit);
    EXPECT_TRUE(fs::exists(dir.path() / "logs" / "device.1.log"));
    EXPECT_LE(fs::file_size(dir.path() / "logs" / "device.1.log"), kLimit);
    EXPECT_FALSE(fs::exists(dir.path() / "logs" / "device.3.log"));
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask drops the file type bits; 0600 leaves group and others no access.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// A full disk under the log must neither stop the run nor hide its warnings.
TEST(DeviceLog, AFileThatCannotBeWrittenIsNamedOnceAndWarningsStillReachTheErrorStream) {
    // On Linux this device opens normally and fails each write with "no space left", so the fault
    // appears while logging.
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    std::ostringstream err;
    {
        frontend::DeviceLog log("/dev/full", err);
        for (int i = 0; i < 3; ++i) spdlog::warn("warning {}", i);
        spdlog::info("line");
    }
    const std::string text = err.str();
    for (int i = 0; i < 3; ++i) EXPECT_NE(text.find("warning " + std::to_string(i)), std::string::npos) << text;
    const std::string named = "the device log /dev/full cannot be written";
    const auto first = text.find(named);
    ASSERT_NE(first, std::string::npos) << text;
    // The search resumes just past the first match, so a second notice would be found.
    EXPECT_EQ(text.find(named, first + named.size()), std::string::npos) << "said more than once:\n" << text;
}

}  // namespace

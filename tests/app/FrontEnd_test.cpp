/*
 * Runs the whole command line front end in process and judges it by its exit status, its two
 * output streams and the files it leaves. The fixture writes small scene files into temporary
 * content folders, and its helpers turn a script text into a file and an argument list into a call
 * of FrontEnd::run. Tests that need a window hand in a fake one that counts how it was used.
 * Environment variables are process-wide, so tests that depend on them change them through a
 * guard. The last part fills a settings store by hand and reads it back through the ledger flags.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/headless/FrontEnd.h"
#include "app/headless/GameSession.h"
#include "engine/store/SettingsStore.h"
#include "game/ledger/MissionRecordCodec.h"
#include "ScnProbe.h"
#include "support/TestRuntime.h"

using ::testing::HasSubstr;
using ::testing::StartsWith;
namespace fs = std::filesystem;

namespace {

// Sets (or clears) an environment variable for one test and puts it back afterwards.
class ScopedEnv {
public:
    // The old value is saved before the new one is set. An empty optional as value means the
    // variable must be unset, which is different from setting it to an empty string.
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    // An empty old_ means the variable did not exist, so it is removed again. Guards on one name
    // may be nested, since locals are destroyed in reverse order and the outermost restores last.
    ~ScopedEnv() {
        if (old_) ::setenv(name_.c_str(), old_->c_str(), 1);
        else ::unsetenv(name_.c_str());
    }

private:
    std::string name_;
    std::optional<std::string> old_;
};

// Makes missing parent folders first, so callers can name a file in a folder that does not exist
// yet. Binary mode keeps the bytes exactly as given.
void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The order is whatever the file system yields, so callers count the entries or search them. A
// folder that does not exist makes the iterator throw.
std::vector<fs::path> entries(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path());
    return out;
}

class FrontEndTest : public ::testing::Test {
protected:
    // What one run answered: its exit status and the complete text of both streams.
    struct Result {
        int exit;
        std::string out, err;
    };

    void SetUp() override {
        lab::registerTypes();
        // Scenes the plain runs start in: one that quits on its third frame, one that moves
        // on to a second scene, and two same-named scenes in two content folders.
        write(content_.path() / "scenes" / "Quitter.json",
              R"({"objects":[{"name":"P","components":[{"type":"ScnProbe","fields":{"quitAfterFrames":3}}]}]})");
        write(content_.path() / "scenes" / "Mover.json",
              R"({"objects":[{"name":"P","components":[{"type":"ScnProbe","fields":{"loadAfterFrames":2,"nextScene":"Second"}}]}]})");
        write(content_.path() / "scenes" / "Second.json", R"({"objects":[]})");
        write(content_.path() / "scenes" / "Twin.json",
              R"({"objects":[{"name":"Label","components":[{"type":"Text","fields":{"text":"first"}}]}]})");
        write(other_.path() / "scenes" / "Twin.json",
              R"({"objects":[{"name":"Label","components":[{"type":"Text","fields":{"text":"second"}}]}]})");
        // The tests of the default data folder search just this content folder and pass no
        // --scene, so a run must find its starting scene here.
        write(other_.path() / "scenes" / "OV_Splash.json", R"({"objects":[]})");
    }

    Result run(std::vector<std::string> args) {
        // The program name goes in before the pointers are collected below. Inserting later could
        // move the strings and leave argv pointing at freed memory.
        args.insert(args.begin(), "gaveltown");
        std::vector<const char*> argv;
        for (const auto& a : args) argv.push_back(a.c_str());
        std::ostringstream out, err;
        // The run happens while the first member is initialised; the two texts are filled in
        // afterwards, once the streams hold everything.
        Result r{frontend::FrontEnd::run(static_cast<int>(argv.size()), argv.data(), out, err), "", ""};
        r.out = out.str();
        r.err = err.str();
        return r;
    }

    fs::path script(const std::string& text) {
        // Numbered names (s1.scn, s2.scn) let one test hold several scripts at once without
        // overwriting an earlier one.
        const fs::path file = scripts_.path() / ("s" + std::to_string(++scriptCount_) + ".scn");
        write(file, text);
        return file;
    }

    // The usual headless scenario run, confined to the fixture's own data folder and first content
    // folder. Tests append further flags at the end.
    std::vector<std::string> scenarioArgs(const fs::path& file) {
        return {"--headless", "--scenario", file.string(), "--data-dir", data_.path().string(), "--content",
                content_.path().string()};
    }

    // Each test gets new folders, but runs within one test share data_, so a later run sees what
    // an earlier one stored. Scripts have a folder of their own, which lets tmp_ be checked for
    // being empty.
    testsupport::TempDir content_, other_, scripts_, data_, tmp_;
    int scriptCount_ = 0;
};

TEST_F(FrontEndTest, AScenarioWithoutDataDirRunsOnAFreshFolderRemovedWhenItPasses) {
    ScopedEnv tmp("TMPDIR", tmp_.path().string());
    const fs::path file = script("expect store k absent\nstore set int k 1\n");
    const std::vector<std::string> args = {"--headless", "--scenario", file.string()};
    // The script expects k to be absent and then sets it. The second round can pass only if it
    // does not see the first one's data. The summary counts the expect line alone, not the store
    // command.
    for (int i = 0; i < 2; ++i) {
        const Result r = run(args);
        EXPECT_EQ(r.exit, 0) << r.err;
        EXPECT_EQ(r.out, "1 passed, 0 failed\n");
        EXPECT_TRUE(entries(tmp_.path()).empty());
    }

    const Result failed = run({"--headless", "--scenario", script("expect store k present\n").string()});
    EXPECT_EQ(failed.exit, 1);
    const auto kept = entries(tmp_.path());
    // The passing runs above left nothing, so the one entry must be the failed run's folder.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(fs::exists(kept[0] / "logs" / "device.log"));
    EXPECT_THAT(failed.err, HasSubstr("the run's data folder is kept at " + kept[0].string()));
}

TEST_F(FrontEndTest, ScenarioOutcomesAreTheExitStatus) {
    const fs::path ok = script("scene Twin\nexpect text /Label == \"first\"\n");
    const Result passed = run(scenarioArgs(ok));
    EXPECT_EQ(passed.exit, 0) << passed.err;

    const fs::path bad = script("scene Twin\nexpect text /Label == \"nope\"\n");
    const Result failed = run(scenarioArgs(bad));
    EXPECT_EQ(failed.exit, 1);
    EXPECT_THAT(failed.err, StartsWith(bad.string() + ":2: expected text /Label == \"nope\", got \"first\"\n"));

    const fs::path broken = script("frames 1\nfly away\n");
    const Result cannot = run(scenarioArgs(broken));
    EXPECT_EQ(cannot.exit, 2);
    // A script that cannot be understood gives status 2, apart from the 1 of a failed check. The
    // whole error text is compared, so nothing else may be printed.
    EXPECT_EQ(cannot.err, broken.string() + ":2: unknown command \"fly\"\n");
}

TEST_F(FrontEndTest, UnreadableScenarioFilesAreReportedBeforeAnythingIsWritten) {
    const fs::path data = data_.path() / "never";
    // Two ways to be unreadable: a path that does not exist, and a folder where a file is needed.
    for (const fs::path& file : {scripts_.path() / "missing.scn", scripts_.path()}) {
        const Result r = run({"--headless", "--scenario", file.string(), "--data-dir", data.string()});
        EXPECT_EQ(r.exit, 2);
        EXPECT_THAT(r.err, StartsWith("gaveltown: cannot read scenario file " + file.string() + ": "));
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
    }
    // The data folder was named on the command line but must not have been created, which shows
    // that the script is read first.
    EXPECT_FALSE(fs::exists(data));
}

TEST_F(FrontEndTest, ContentFoldersAreSearchedInTheOrderGiven) {
    // Both content folders hold a Twin scene. With other_ named first its label "second" must win;
    // scenarioArgs, which names content_ alone, would give "first".
    const fs::path file = script("scene Twin\nexpect text /Label == \"second\"\n");
    const Result r = run({"--headless", "--scenario", file.string(), "--data-dir", data_.path().string(), "--content",
                          other_.path().string(), "--content", content_.path().string()});
    EXPECT_EQ(r.exit, 0) << r.err;
}

TEST_F(FrontEndTest, TheClockFlagSetsTheWallClockAndLocalTimeIsUtcUnlessTzSaysOtherwise) {
    // 1797933600 is 2026-12-22 10:00:00 UTC in seconds since 1970. Both clock texts below mean
    // that instant, as 19:00 at +09:00 is 10:00 UTC.
    const fs::path file = script("scene Quitter\nexpect field ScnProbe.clockSeconds == 1797933600\n");
    {
        // TZ has to be unset here whatever the machine running the tests uses, otherwise the
        // default would not come into play.
        ScopedEnv tz("TZ", std::nullopt);
        std::vector<std::string> args = scenarioArgs(file);
        args.insert(args.end(), {"--clock", "2026-12-22T10:00:00Z"});
        const Result r = run(args);
        EXPECT_EQ(r.exit, 0) << r.err;
        // The run leaves its choice in the process environment, where it can be read afterwards.
        // The assertion guards the string comparison, which needs a real pointer.
        ASSERT_NE(std::getenv("TZ"), nullptr);
        EXPECT_STREQ(std::getenv("TZ"), "UTC");
    }
    ScopedEnv tz("TZ", "Asia/Tokyo");
    std::vector<std::string> args = scenarioArgs(file);
    args.insert(args.end(), {"--clock", "2026-12-22T19:00:00+09:00"});
    const Result r = run(args);
    EXPECT_EQ(r.exit, 0) << r.err;
    // A zone that was already set must survive the run unchanged.
    EXPECT_STREQ(std::getenv("TZ"), "Asia/Tokyo");
}

TEST_F(FrontEndTest, DataFolderDefaultsFollowXdgThenHome) {
    struct Row {
        std::optional<std::string> xdg;
        fs::path expected;  // under tmp_
    };
    // An absolute XDG_DATA_HOME is followed. Unset, empty and relative values all fall back to
    // .local/share under HOME.
    const Row rows[] = {
        {(tmp_.path() / "xdg").string(), tmp_.path() / "xdg" / "gaveltown"},
        {std::nullopt, tmp_.path() / "home" / ".local" / "share" / "gaveltown"},
        {std::string(""), tmp_.path() / "home" / ".local" / "share" / "gaveltown"},
        {std::string("relative/xdg"), tmp_.path() / "home" / ".local" / "share" / "gaveltown"},
    };
    ScopedEnv home("HOME", (tmp_.path() / "home").string());
    for (const Row& row : rows) {
        // Three rows expect the same folder. Without the removal, files from an earlier row would
        // let a later one pass.
        fs::remove_all(row.expected);
        ScopedEnv xdg("XDG_DATA_HOME", row.xdg);
        const Result r = run({"--headless", "--frames", "1", "--content", other_.path().string()});
        EXPECT_EQ(r.exit, 0) << r.err;
        EXPECT_TRUE(fs::exists(row.expected / "prefs.sqlite")) << row.expected;
        EXPECT_TRUE(fs::exists(row.expected / "logs" / "device.log")) << row.expected;
    }
    // With neither variable usable there is no default to choose. These guards nest inside the one
    // for HOME above and are undone before it.
    ScopedEnv noHome("HOME", std::nullopt);
    ScopedEnv noXdg("XDG_DATA_HOME", std::nullopt);
    const Result r = run({"--headless", "--frames", "1"});
    EXPECT_EQ(r.exit, 2);
    EXPECT_EQ(r.err, "gaveltown: neither XDG_DATA_HOME nor HOME is set; choose a folder with --data-dir\n");
}

TEST_F(FrontEndTest, ADataFolderThatCannotBeMadeIsReportedInOneLine) {
    write(data_.path() / "file", "not a folder");
    const fs::path file = script("frames 1\n");
    // First a plain file where the folder should be, then a folder below that file; neither can be
    // created.
    for (const fs::path& dir : {data_.path() / "file", data_.path() / "file" / "below"}) {
        const Result r = run({"--headless", "--scenario", file.string(), "--data-dir", dir.string()});
        EXPECT_EQ(r.exit, 2);
        EXPECT_THAT(r.err, StartsWith("gaveltown: "));
        EXPECT_THAT(r.err, HasSubstr(dir.string()));
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    // Counterpart to the failures above: missing parents alone are no obstacle, and both levels
    // are created.
    const fs::path nested = data_.path() / "a" / "b";
    EXPECT_EQ(run({"--headless", "--scenario", file.string(), "--data-dir", nested.string()}).exit, 0);
    EXPECT_TRUE(fs::exists(nested / "prefs.sqlite"));
}

TEST_F(FrontEndTest, ADamagedStoreIsMovedAsideLoggedAndTheRunStartsFresh) {
    // 4096 letters are not a SQLite database, so opening the store must fail. The script then
    // passes only on an empty replacement.
    write(data_.path() / "prefs.sqlite", std::string(4096, 'x'));
    const Result r = run(scenarioArgs(script("expect store coins absent\n")));
    EXPECT_EQ(r.exit, 0) << r.err;
    bool movedAside = false;
    for (const fs::path& p : entries(data_.path())) {
        // rfind with start position 0 can match at the beginning only, which makes it a prefix
        // test. The rest of the name is left open.
        if (p.filename().string().rfind("prefs.sqlite.corrupt-", 0) == 0) movedAside = true;
    }
    EXPECT_TRUE(movedAside);
    EXPECT_THAT(r.err, HasSubstr("warning"));
    std::ifstream log(data_.path() / "logs" / "device.log");
    // The extra parentheses round the first iterator keep the compiler from reading this line as a
    // function declaration.
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_THAT(text, HasSubstr("prefs.sqlite.corrupt-"));
}

TEST_F(FrontEndTest, APlainRunReportsSceneChangesAndEndsWhenTheGameQuitsOrTimeIsUp) {
    const std::string content = content_.path().string(), data = data_.path().string();
    const Result quits = run({"--headless", "--scene", "Quitter", "--content", content, "--data-dir", data});
    EXPECT_EQ(quits.exit, 0) << quits.err;
    // Without --frame-time a frame lasts 1/60 s, so 3 frames print as 0.05 s and the 5 frames
    // further down as 0.0833333 s.
    EXPECT_EQ(quits.out, "frame 0: scene Quitter\nthe game quit after 3 frames (0.05 s)\n");

    const Result moves = run({"--headless", "--scene", "Mover", "--frames", "5", "--content", content, "--data-dir", data});
    EXPECT_EQ(moves.exit, 0) << moves.err;
    // The probe asks for the next scene after 2 frames, and the change is reported with that frame
    // number. The run still goes on to its limit of 5.
    EXPECT_EQ(moves.out, "frame 0: scene Mover\nframe 2: scene Second\ndone after 5 frames (0.0833333 s)\n");

    const Result timed = run({"--headless", "--scene", "Second", "--seconds", "1", "--frame-time", "0.25", "--content",
                              content, "--data-dir", data});
    // One second in steps of 0.25 s makes 4 frames.
    EXPECT_EQ(timed.out, "frame 0: scene Second\ndone after 4 frames (1 s)\n");

    // The fixture's run passes no window, so leaving out --headless gives a notice and a headless
    // run, not an error.
    const Result windowless = run({"--scene", "Quitter", "--content", content, "--data-dir", data});
    EXPECT_EQ(windowless.exit, 0);
    EXPECT_THAT(windowless.out, StartsWith("gaveltown: the window front end is not available in this build; running "
                                           "headless\nframe 0: scene Quitter\n"));

    const Result missing = run({"--headless", "--scene", "Nope", "--content", content, "--data-dir", data});
    EXPECT_EQ(missing.exit, 2);
    EXPECT_EQ(missing.err, "gaveltown: no scene named \"Nope\" in the content folders\n");
}

// A window front end that plays what it is given on the session itself, so a test sees
// which path a run took without a display.
class FakeWindow final : public frontend::WindowMode {
public:
    explicit FakeWindow(bool opens) : opens_(opens) {}
    bool open(const frontend::LaunchOptions&, std::string& why) override {
        // The reason is written only on refusal; on success the caller's text stays untouched.
        if (!opens_) why = "no display here";
        return opens_;
    }
    int run(frontend::GameSession&, const frontend::LaunchOptions&, std::ostream&, std::ostream&) override {
        ++plainRuns;
        return 0;
    }
    // Handles a script by calling it on the session and passing its exit status on, so a failing
    // check still reaches the caller as 1. With playsScripts off it reports success without
    // running anything.
    int runScenario(frontend::GameSession& session, const frontend::LaunchOptions&, const Script& script,
                    std::ostream&, std::ostream&, Pace pace) override {
        ++scenarioRuns;
        lastPace = pace;
        return playsScripts ? script(session) : 0;
    }
    int plainRuns = 0, scenarioRuns = 0;
    // Starts as FixedFrames, so a check for that value says something only together with
    // scenarioRuns, which shows that a script arrived.
    Pace lastPace = Pace::FixedFrames;
    bool playsScripts = true;

private:
    bool opens_;
};

TEST_F(FrontEndTest, AScenarioWithAScreenshotPlaysInTheWindowAndNeedsOne) {
    const fs::path ok = script("scene Twin\nexpect text /Label == \"first\"\n");
    const fs::path bad = script("scene Twin\nexpect text /Label == \"nope\"\n");
    const std::string shot = (tmp_.path() / "shot.png").string();
    // --headless is left out on purpose, as it would keep the script away from the window.
    auto windowArgs = [&](const fs::path& file) {
        return std::vector<std::string>{"--scenario", file.string(), "--screenshot", shot, "--data-dir",
                                        data_.path().string(), "--content", content_.path().string()};
    };
    // Same steps as the fixture's run, with a window passed as the last argument; a null pointer
    // stands for having none.
    auto runWith = [&](frontend::WindowMode* window, std::vector<std::string> args) {
        args.insert(args.begin(), "gaveltown");
        std::vector<const char*> argv;
        for (const auto& a : args) argv.push_back(a.c_str());
        std::ostringstream out, err;
        Result r{frontend::FrontEnd::run(static_cast<int>(argv.size()), argv.data(), out, err, window), "", ""};
        r.out = out.str();
        r.err = err.str();
        return r;
    };

    FakeWindow window(true);
    EXPECT_EQ(runWith(&window, windowArgs(ok)).exit, 0);
    // The fake returns the script's own status, so a failed check gives 1 through the window just
    // as it does headless.
    EXPECT_EQ(runWith(&window, windowArgs(bad)).exit, 1);
    EXPECT_EQ(window.scenarioRuns, 2);
    EXPECT_EQ(window.plainRuns, 0);

    // --headless keeps a script out of the window, screenshot or not.
    std::vector<std::string> headless = windowArgs(ok);
    headless.insert(headless.begin(), "--headless");
    EXPECT_EQ(runWith(&window, headless).exit, 0);
    EXPECT_EQ(window.scenarioRuns, 2);

    // No window to be had: a clear failure before anything is written, not a headless run
    // that silently leaves out the picture asked for.
    const fs::path never = data_.path() / "never";
    std::vector<std::string> args = windowArgs(ok);
    // Index 5 is the value after --data-dir in the list built by windowArgs. Changing the order
    // there breaks this line.
    args[5] = never.string();
    FakeWindow closed(false);
    // A window that refuses to open and no window at all must end alike. The casts give both
    // entries one type, without which the braced list could not be deduced.
    for (frontend::WindowMode* w : {static_cast<frontend::WindowMode*>(&closed), static_cast<frontend::WindowMode*>(nullptr)}) {
        const Result r = runWith(w, args);
        EXPECT_EQ(r.exit, 2);
        EXPECT_THAT(r.err, HasSubstr("the scenario's screenshot needs a window"));
    }
    EXPECT_EQ(closed.scenarioRuns, 0);
    EXPECT_FALSE(fs::exists(never));
    EXPECT_EQ(window.lastPace, frontend::WindowMode::Pace::FixedFrames) << "a script keeps its fixed frames";
}

TEST_F(FrontEndTest, TheAutoplayIsWatchedInTheWindowInRealTime) {
    FakeWindow window(true);
    window.playsScripts = false;  // only which way the run went is looked at here
    auto runWith = [&](std::vector<std::string> args) {
        args.insert(args.begin(), "gaveltown");
        std::vector<const char*> argv;
        for (const auto& a : args) argv.push_back(a.c_str());
        std::ostringstream out, err;
        return frontend::FrontEnd::run(static_cast<int>(argv.size()), argv.data(), out, err, &window);
    };
    // No --headless and no screenshot: autoplay by itself is enough to send the run to the window.
    const std::vector<std::string> args{"--autoplay", "1", "--data-dir", data_.path().string()};
    EXPECT_EQ(runWith(args), 0);
    EXPECT_EQ(window.scenarioRuns, 1);
    // Differs from the initial value of lastPace, so it must have been passed in by this run.
    EXPECT_EQ(window.lastPace, frontend::WindowMode::Pace::RealTime);
    EXPECT_EQ(window.plainRuns, 0);
}

}  // namespace

namespace {

// Builds a record with one sold item and a fixed fee of 100. Layouts from 10 upwards are labelled
// as vehicles, lower ones as items.
game::MissionRecord frontEndRecord(int32_t layout, int32_t bid, int32_t income, const char* outcome) {
    game::MissionRecord r;
    r.when = "2026-12-22T10:05:00Z";
    r.layout = layout;
    r.kind = layout >= 10 ? "vehicle" : "items";
    r.bid = bid;
    r.fee = 100;
    r.income = income;
    // For the two records used below: 1500 - 1200 - 100 = 200, and 0 - 900 - 100 = -1000.
    r.profit = game::MissionRecord::profitOf(income, bid, 100);
    r.gameSeconds = 95.0f;
    r.outcome = outcome;
    // The quotes in the name are there to be escaped when the record is printed as JSON.
    r.items = {game::LedgerItem{"Lamp \"Deluxe\"", 200, "counter", income}};
    return r;
}

}  // namespace

TEST_F(FrontEndTest, TheLedgerFlagPrintsTheStoredMissionsAndSkipsADamagedOne) {
    {
        // The store lives in an inner scope so that it is closed before the front end opens the
        // same file.
        engine::SettingsStore store(data_.path() / "prefs.sqlite");
        store.setString("LedgerMission0", game::MissionRecordCodec::encode(frontEndRecord(3, 1200, 1500, "completed")));
        store.setString("LedgerMission1", "torn");
        store.setString("LedgerMission2", game::MissionRecordCodec::encode(frontEndRecord(12, 900, 0, "lost auction")));
        // The count includes the torn entry. Keys count from 0 up to one below this number.
        store.setInt("LedgerMissions", 3);
    }
    const Result table = run({"--ledger", "--data-dir", data_.path().string()});
    EXPECT_EQ(table.exit, 0) << table.err;
    // Printed numbers start at 1, so key LedgerMission0 is row 1. The 95 game seconds show as
    // 1:35.
    EXPECT_THAT(table.out, HasSubstr("   1  12-22 10:05  3 items        $1,200    $100     $1,500       +$200     1:35  completed"));
    EXPECT_THAT(table.out, HasSubstr("   3  12-22 10:05  12 vehicle       $900    $100         $0     -$1,000"));
    // The total covers the two readable missions: 200 - 1000 = -800.
    EXPECT_THAT(table.out, HasSubstr("2 missions, total profit -$800"));
    // The warning names the stored key, which counts from 0; the same entry would have been row 2.
    EXPECT_THAT(table.err, HasSubstr("LedgerMission1 is damaged"));

    const Result json = run({"--ledger", "--json", "--data-dir", data_.path().string()});
    EXPECT_EQ(json.exit, 0) << json.err;
    // One line for each readable mission. The damaged one is left out, but the last keeps its
    // number 3.
    EXPECT_EQ(std::count(json.out.begin(), json.out.end(), '\n'), 2);
    EXPECT_THAT(json.out, HasSubstr("{\"number\":1,\"when\":\"2026-12-22T10:05:00Z\",\"layout\":3,\"kind\":\"items\","
                                    "\"bid\":1200,\"fee\":100,\"income\":1500,\"profit\":200,\"gameSeconds\":95.00,"
                                    "\"outcome\":\"completed\",\"items\":[{\"name\":\"Lamp \\\"Deluxe\\\"\",\"price\":200,"
                                    "\"soldAt\":\"counter\",\"soldFor\":1500}]}\n"));
    EXPECT_THAT(json.out, HasSubstr("\"number\":3,"));

    EXPECT_EQ(run({"--json", "--data-dir", data_.path().string()}).exit, 2) << "--json belongs to --ledger";
    EXPECT_EQ(run({"--ledger", "--autoplay", "1"}).exit, 2);
}

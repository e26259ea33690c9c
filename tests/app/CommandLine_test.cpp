/*
 * Checks CommandLine::parse from the outside: the options it returns, its exit code and the text
 * it writes to each stream. The tests go through the parse() helper, which puts the program name
 * in front and gathers the results in a Parsed. An outcome that holds options means the run can
 * start; without them the exit code tells a request for help (0) from bad input (2). Error lines
 * are compared word for word, so rewording a message means changing its row here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "app/headless/CommandLine.h"
#include "support/TestRuntime.h"

using frontend::CommandLine;
using ::testing::HasSubstr;

namespace {

// Keeps the two streams apart, so a test can require text on one and silence on the other.
struct Parsed {
    CommandLine::Outcome outcome;
    std::string out, err;
};

// Takes the arguments by value because it inserts the program name, which parsers expect as the
// first entry of argv.
Parsed parse(std::vector<std::string> args) {
    args.insert(args.begin(), "gaveltown");
    // These pointers refer to the strings inside args, so they are gathered after the insert,
    // which may move those strings. args then stays unchanged until the call is over.
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    std::ostringstream out, err;
    // The texts start empty because the streams hold nothing until parse has run; they are copied
    // in afterwards.
    Parsed p{CommandLine::parse(static_cast<int>(argv.size()), argv.data(), out, err), "", ""};
    p.out = out.str();
    p.err = err.str();
    return p;
}

TEST(CommandLine, DefaultsMakeAPlainRunFromTheSplashScene) {
    const Parsed p = parse({});
    // An assertion rather than an expectation, since the next line dereferences the options.
    ASSERT_TRUE(p.outcome.options);
    const auto& o = *p.outcome.options;
    EXPECT_FALSE(o.headless);
    // Options without a default must come back unset, which lets the program tell a flag that was
    // left out from one that was given.
    EXPECT_FALSE(o.scenario);
    EXPECT_FALSE(o.dataDir);
    EXPECT_EQ(o.seed, 1u);
    EXPECT_FALSE(o.clock);
    EXPECT_DOUBLE_EQ(o.frameTime, 1.0 / 60.0);
    EXPECT_TRUE(o.content.empty());
    EXPECT_EQ(o.scene, "OV_Splash");
    EXPECT_FALSE(o.frames);
    EXPECT_FALSE(o.seconds);
}

TEST(CommandLine, EveryFlagReachesItsOption) {
    // --content accepts only folders that exist, so the test needs two real ones; a missing folder
    // is among the bad inputs below.
    testsupport::TempDir a, b;
    // The seed is the largest 32-bit unsigned number, the top of the accepted range. One more,
    // 4294967296, is refused in the bad-input table.
    const Parsed p = parse({"--headless", "--scenario", "s.scn", "--data-dir", "/tmp/d", "--seed", "4294967295", "--clock",
                            "2026-12-22T10:00:00+01:00", "--frame-time", "0.02", "--content", a.path().string(),
                            "--content", b.path().string()});
    ASSERT_TRUE(p.outcome.options) << p.err;
    const auto& o = *p.outcome.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scenario, "s.scn");
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.seed, 4294967295u);
    // 10:00 at an offset of +01:00 is 09:00 in UTC, so this fails if the offset is dropped or
    // applied with the wrong sign.
    EXPECT_EQ(o.clock, engine::Clock::parseIso8601("2026-12-22T09:00:00Z"));
    EXPECT_DOUBLE_EQ(o.frameTime, 0.02);
    EXPECT_EQ(o.content, (std::vector<std::filesystem::path>{a.path(), b.path()})) << "in the order given";

    // --scenario excludes --scene, so the scene needs a command line of its own.
    const Parsed plain = parse({"--scene", "OV_MainMenu", "--seconds", "2.5"});
    ASSERT_TRUE(plain.outcome.options) << plain.err;
    EXPECT_EQ(plain.outcome.options->scene, "OV_MainMenu");
    EXPECT_EQ(plain.outcome.options->seconds, 2.5);
    // Zero is the lowest count allowed and must arrive as a value, not be refused as bad input. It
    // is parsed apart because --frames excludes --seconds.
    EXPECT_EQ(parse({"--frames", "0"}).outcome.options->frames, 0u);
}

TEST(CommandLine, BadInputPrintsOneLineAndExitsTwo) {
    // Each row pairs a command line with its full error line. Several values sit just outside a
    // range, such as -1 and 4294967296 for the seed, or are well formed but impossible, such as
    // month 13 or an offset of +99:99. The row with 9000000 seconds at 0.001 s a frame has two
    // values that are each allowed; together they make 9000000000 frames, more than the 4294967295
    // that fit, so that check has to look at both options at once.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--bogus"}, "gaveltown: The following argument was not expected: --bogus (see gaveltown --help)"},
        {{"extra"}, "gaveltown: The following argument was not expected: extra (see gaveltown --help)"},
        {{"--seed", "-1"}, "gaveltown: --seed: expected a whole number from 0 to 4294967295, got \"-1\" (see gaveltown --help)"},
        {{"--seed", "4294967296"},
         "gaveltown: --seed: expected a whole number from 0 to 4294967295, got \"4294967296\" (see gaveltown --help)"},
        {{"--clock", "yesterday"},
         "gaveltown: --clock: expected a date and time from 1970 to 2200 such as 2026-12-22T10:00:00Z, got "
         "\"yesterday\" (see gaveltown --help)"},
        {{"--clock", "2026-13-01T00:00:00Z"},
         "gaveltown: --clock: expected a date and time from 1970 to 2200 such as 2026-12-22T10:00:00Z, got "
         "\"2026-13-01T00:00:00Z\" (see gaveltown --help)"},
        {{"--clock", "9999-12-31T00:00:00Z"},
         "gaveltown: --clock: expected a date and time from 1970 to 2200 such as 2026-12-22T10:00:00Z, got "
         "\"9999-12-31T00:00:00Z\" (see gaveltown --help)"},
        {{"--clock", "2026-12-22T10:00:nan"},
         "gaveltown: --clock: expected a date and time from 1970 to 2200 such as 2026-12-22T10:00:00Z, got "
         "\"2026-12-22T10:00:nan\" (see gaveltown --help)"},
        {{"--clock", "2026-12-22T10:00:00+99:99"},
         "gaveltown: --clock: expected a date and time from 1970 to 2200 such as 2026-12-22T10:00:00Z, got "
         "\"2026-12-22T10:00:00+99:99\" (see gaveltown --help)"},
        {{"--frame-time", "0"},
         "gaveltown: --frame-time: expected a number of seconds from 0.0001 to 1, got \"0\" (see gaveltown --help)"},
        {{"--frame-time", "-0.1"},
         "gaveltown: --frame-time: expected a number of seconds from 0.0001 to 1, got \"-0.1\" (see gaveltown --help)"},
        {{"--frame-time", "nan"},
         "gaveltown: --frame-time: expected a number of seconds from 0.0001 to 1, got \"nan\" (see gaveltown --help)"},
        {{"--frame-time", "1e-60"},
         "gaveltown: --frame-time: expected a number of seconds from 0.0001 to 1, got \"1e-60\" (see gaveltown --help)"},
        {{"--frame-time", "0.0000000000001"},
         "gaveltown: --frame-time: expected a number of seconds from 0.0001 to 1, got \"0.0000000000001\" (see "
         "gaveltown --help)"},
        {{"--frames", "-3"},
         "gaveltown: --frames: expected a whole number from 0 to 4294967295, got \"-3\" (see gaveltown --help)"},
        {{"--seconds", "-1"},
         "gaveltown: --seconds: expected a number of seconds from 0 to 1e+07, got \"-1\" (see gaveltown --help)"},
        {{"--seconds", "100000000000000000000000000000"},
         "gaveltown: --seconds: expected a number of seconds from 0 to 1e+07, got \"100000000000000000000000000000\" "
         "(see gaveltown --help)"},
        {{"--seconds", "9000000", "--frame-time", "0.001"},
         "gaveltown: --seconds: 9e+06 s at 0.001 s a frame would be more than 4294967295 frames (see gaveltown --help)"},
        {{"--fps", "nan"},
         "gaveltown: --fps: expected a number of frames per second above 0 and up to 1000, got \"nan\" (see gaveltown "
         "--help)"},
        {{"--fps", "0"},
         "gaveltown: --fps: expected a number of frames per second above 0 and up to 1000, got \"0\" (see gaveltown "
         "--help)"},
        {{"--frames", "2", "--seconds", "1"}, "gaveltown: --frames excludes --seconds (see gaveltown --help)"},
        {{"--scenario", "s.scn", "--frames", "3"}, "gaveltown: --scenario excludes --frames (see gaveltown --help)"},
        {{"--scenario", "s.scn", "--scene", "X"}, "gaveltown: --scenario excludes --scene (see gaveltown --help)"},
        {{"--content", "/no/such/folder"},
         "gaveltown: --content: Directory does not exist: /no/such/folder (see gaveltown --help)"},
        {{"--seed"}, "gaveltown: --seed: 1 required N missing (see gaveltown --help)"},
    };
    for (const auto& [args, line] : cases) {
        const Parsed p = parse(args);
        // The expected line is added to the failure message to show which row broke.
        EXPECT_FALSE(p.outcome.options) << line;
        EXPECT_EQ(p.outcome.exitCode, 2) << line;
        // Compares the whole stream, so a second line, a usage text or a missing line break fails
        // too.
        EXPECT_EQ(p.err, std::string(line) + "\n");
        EXPECT_EQ(p.out, "");
    }
}

TEST(CommandLine, HelpListsEveryFlagWithItsMeaningAndExitsZero) {
    const Parsed p = parse({"--help"});
    // Help yields no options although nothing went wrong, so a caller has to go by the exit code
    // and not take missing options for an error.
    EXPECT_FALSE(p.outcome.options);
    EXPECT_EQ(p.outcome.exitCode, 0);
    EXPECT_EQ(p.err, "");
    // Flags that take a value are listed with its placeholder, so the help must print the two
    // together, one space apart.
    for (const char* flag : {"--headless", "--scenario FILE", "--data-dir DIR", "--seed N", "--clock ISO8601",
                             "--frame-time S", "--content DIR", "--scene NAME", "--frames N", "--seconds S"}) {
        EXPECT_THAT(p.out, HasSubstr(flag));
    }
    // Samples one description in full, including the default, which has to agree with the seed of
    // 1 in the defaults test.
    EXPECT_THAT(p.out, HasSubstr("seed of the one random generator (default 1)"));
}

}  // namespace

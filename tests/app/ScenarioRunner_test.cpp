/*
 * Runs short scenario scripts through the runner and compares exit status and messages. Most tests
 * are tables of cases, each run on a fresh install, usually after a line that loads the lab scene.
 * The statuses follow one scheme: 0 when the script passes, 1 when a check or a player's action
 * does not hold, 2 when the script cannot be carried out. Many scripts read back what they have
 * just changed, so a case covers a command and a check together. A few tests go on to look at the
 * store or the live objects after the run.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>

#include "ScenarioLab.h"

using ::testing::HasSubstr;
using lab::ScenarioLab;

namespace {

// One script and what the runner must answer: its exit status and the line it prints to
// stderr (empty: none). Scripts start in the lab scene unless they say otherwise.
struct Case {
    // Several commands may be joined by line breaks; the line number in err then refers to the
    // line within this text.
    const char* script;
    int exit;
    // A non-empty text must begin with a line number and a colon, since expectCases parses that
    // part.
    const char* err;
};

class ScenarioRunnerTest : public ScenarioLab {
protected:
    // Runs each case behind the prefix and translates its expected line number. With the default
    // prefix of one line, "1: no Button on /Canvas/Label" becomes "t.scn:2: no Button on
    // /Canvas/Label". Tests that need no scene, or load their own, pass an empty prefix, and the
    // numbers then stay as written.
    void expectCases(std::initializer_list<Case> cases, const char* prefix = "scene Lab\n") {
        // The shift is the number of line breaks in the prefix, so a prefix has to end with one.
        const int prefixLines = static_cast<int>(std::count(prefix, prefix + std::strlen(prefix), '\n'));
        for (const Case& c : cases) {
            // Cases store values and change objects, so each one starts over; otherwise a key set
            // by one case would be present in the next.
            freshInstall();
            const Result r = run(std::string(prefix) + c.script);
            EXPECT_EQ(r.exit, c.exit) << c.script << "\n" << r.err;
            std::string err = c.err;
            if (!err.empty()) {
                // Messages name the script line; cases count from their own first line.
                const size_t colon = err.find(':');
                // The text is cut at its first colon. Messages often contain more, as in "1: wait:
                // expected", and those stay part of the message.
                const int line = std::stoi(err.substr(0, colon)) + prefixLines;
                err = "t.scn:" + std::to_string(line) + err.substr(colon) + "\n";
            }
            // The entire error text is compared. An empty expectation therefore also proves that a
            // passing case printed nothing.
            EXPECT_EQ(r.err, err) << c.script;
        }
    }
};

TEST_F(ScenarioRunnerTest, ExitStatusAndMessagesFollowTheOutcome) {
    // The summary counts the expect lines only: two here, although the script has three commands.
    // Blank and comment lines are skipped but still count as lines.
    const Result ok = run("store set int coins 5\n\n# a comment line\nexpect store int coins == 5\nexpect store coins present\n");
    EXPECT_EQ(ok.exit, 0);
    EXPECT_EQ(ok.out, "2 passed, 0 failed\n");
    EXPECT_EQ(ok.err, "");

    // Coins are still 5 from the run before, as no fresh install comes between.
    const Result failed = run("expect store coins present\nexpect store int coins == 6\nexpect store coins absent\n");
    EXPECT_EQ(failed.exit, 1);
    EXPECT_EQ(failed.err, "t.scn:2: expected store int coins == 6, got 5\n");
    // The third line would fail as well, since coins are present, yet one failure is reported: the
    // run stops at the first check that does not hold.
    EXPECT_EQ(failed.out, "1 passed, 1 failed\n");
}

// No scene is loaded in these cases, so a complaint about the words of a line must come before any
// search for objects. A press with a surplus word, for example, is reported for that word and not
// for the missing button.
TEST_F(ScenarioRunnerTest, ScriptsThatCannotRunStopWithStatusTwoNamingTheLine) {
    // Most messages name the command, what it expected and what it got, with "nothing" for a line
    // that ends too early. Durations are plain decimals from 0 to 10000000, so 1e3 fails on its
    // spelling and the very long number on its size. Advancing the clock by 10000000000 seconds
    // means about 317 years, which leaves the permitted range. wait-until hands its condition to
    // the same parsing as expect, which is why a bad boolean there is reported as "expect active".
    expectCases(
        {
            {"frames 1\nbogus 3", 2, "2: unknown command \"bogus\""},
            {"wait 1e3", 2, "1: wait: expected a number of seconds from 0 to 10000000, got 1e3"},
            {"wait", 2, "1: wait: expected a number of seconds from 0 to 10000000, got nothing"},
            {"wait 100000000000000000000000000000000000", 2,
             "1: wait: expected a number of seconds from 0 to 10000000, got 100000000000000000000000000000000000"},
            {"wait-until active /Canvas true within 100000000000000000000000000000000000", 2,
             "1: wait-until: expected an expectation followed by \"within S\" (S seconds from 0 to 10000000)"},
            {"clock advance 10000000000", 2,
             "1: clock advance 10000000000 would take the clock outside the years 1970 to 2200"},
            {"frames -1", 2, "1: frames: expected a whole number >= 0, got -1"},
            {"restart now", 2, "1: restart: expected the end of the line, got now"},
            {"clock forward 5", 2, "1: clock: expected advance, got forward"},
            {"store set int k 1.5", 2, "1: store: expected a whole number, got 1.5"},
            {"press /Canvas/Play twice", 2, "1: press: expected the end of the line, got twice"},
            {"expect text /Canvas/Label = \"x\"", 2,
             "1: expect text: expected a comparison (== != < <= > >=), got ="},
            {"expect", 2, "1: expect: expected what to check, got nothing"},
            {"expect nothing", 2, "1: expect: unknown expectation nothing"},
            {"call Nope.Op", 2, "1: call: unknown type \"Nope\""},
            {"show @Nope", 2, "1: show: unknown type \"Nope\""},
            {"show /A//B", 2, "1: show: bad target \"/A//B\": an object name is missing"},
            {"type /Canvas/Label \"unterminated", 2, "1: unterminated quote starting at column 20"},
            {"\"press\" /Canvas/Play", 2, "1: expected a command, got \"press\""},
            {"wait-until active /Canvas true", 2,
             "1: wait-until: expected an expectation followed by \"within S\" (S seconds from 0 to 10000000)"},
            {"wait-until active /Canvas true within -1", 2,
             "1: wait-until: expected an expectation followed by \"within S\" (S seconds from 0 to 10000000)"},
            {"wait-until expect active /Canvas true within 1", 2,
             "1: wait-until: unknown expectation expect (write the expectation without \"expect\")"},
            {"wait-until active /Canvas maybe within 1", 2, "1: expect active: expected true or false, got maybe"},
        },
        "");
}

TEST_F(ScenarioRunnerTest, TheWholeScriptIsCheckedBeforeAnythingRuns) {
    // The mistake is a misspelt word on the last line. The two lines before it are valid and would
    // leave traces if they ran.
    const Result r = run("store set int early 1\nframes 10\nexpect store early presnt\n");
    EXPECT_EQ(r.exit, 2);
    EXPECT_EQ(r.err, "t.scn:3: expect store: expected absent or present, got presnt\n");
    // No key and no frame: the script was rejected before its first command took effect.
    EXPECT_FALSE(store().hasKey("early"));
    EXPECT_EQ(rt().time().frameCount, 0u);
}

// These commands are understood but have nothing behind them, so a correct line ends with status 2
// and a message of its own. That message comes even where the objects named do not exist, as no
// scene is loaded here.
TEST_F(ScenarioRunnerTest, CommandsOfLaterModulesParseThenReportNotAvailable) {
    // The cases go through the accepted forms, such as teleport with three numbers, with four, or
    // with a target. In the last group a wrong word is reported before availability is considered.
    // A check inside wait-until is named as expect would name it.
    expectCases(
        {
            {"network off", 2, "1: network is not available yet"},
            {"ads admob banner fill on", 2, "1: ads is not available yet"},
            {"ads max latency 2.5", 2, "1: ads is not available yet"},
            {"ads reward leave", 2, "1: ads is not available yet"},
            {"ads network-name max \"AppLovin\"", 2, "1: ads is not available yet"},
            {"ads duration 1", 2, "1: ads is not available yet"},
            {"remote fetch ok", 2, "1: remote is not available yet"},
            {"remote fetch fault", 2, "1: remote is not available yet"},
            {"remote fetch fault pending", 2, "1: remote is not available yet"},
            {"remote @ScnProbe.label \"x\"", 2, "1: remote is not available yet"},
            {"app background", 2, "1: app is not available yet"},
            {"input \"Mouse X\" 0.5", 2, "1: input is not available yet"},
            {"teleport /Probe 1 2 3", 2, "1: teleport is not available yet"},
            {"teleport /Probe 1 2 3 90", 2, "1: teleport is not available yet"},
            {"teleport /Probe /Probe2", 2, "1: teleport is not available yet"},
            {"expect said \"Hello\" female", 2, "1: expect said is not available yet"},
            {"expect said-count >= 1", 2, "1: expect said-count is not available yet"},
            {"expect event Start", 2, "1: expect event is not available yet"},
            {"expect event Start == 2", 2, "1: expect event is not available yet"},
            {"expect ad rewarded admob >= 1", 2, "1: expect ad is not available yet"},
            {"expect notification \"Daily\" scheduled", 2, "1: expect notification is not available yet"},
            {"wait-until said \"Hi\" within 2", 2, "1: expect said is not available yet"},
            // Their syntax is checked all the same.
            {"ads admob banner fill maybe", 2, "1: ads: expected on or off, got maybe"},
            {"network sideways", 2, "1: network: expected on or off, got sideways"},
            {"teleport /Probe 1 2", 2, "1: teleport: expected a number, got nothing"},
            {"expect ad banner admob >= 1", 2,
             "1: expect ad: expected interstitial, rewarded, rewarded_interstitial or app_open, got banner"},
        },
        "");
}

// The kind of a stored value is part of the comparison. An int 5 does not equal a float 5 or a
// text "5", and an absent key does not equal 0.
TEST_F(ScenarioRunnerTest, StoreCommandsWriteDeleteAndCompareWithTypes) {
    // Setting a key again replaces its kind along with its value, and deleting a key that was
    // never set is no error. A value of another kind in the store is a failed check with status 1.
    // An unquoted 5 where a text belongs is a mistake in the script and gives 2, whatever the
    // store holds.
    expectCases(
        {
            {"store set int k -5\nexpect store int k == -5\nexpect store int k < 0", 0, ""},
            {"store set float f 0.1\nexpect store float f == 0.1\nexpect store float f > 0.09", 0, ""},
            {"store set text t \"a \\\"b\\\"\\n\"\nexpect store text t == \"a \\\"b\\\"\\n\"", 0, ""},
            {"store set int k 1\nstore delete k\nexpect store k absent", 0, ""},
            {"store delete never-set\nexpect store never-set absent", 0, ""},
            {"store set int k 5\nstore set text k \"x\"\nexpect store text k == \"x\"", 0, ""},
            {"store set int \"a key\" 1\nexpect store \"a key\" present", 0, ""},
            {"store set text k \"5\"\nexpect store int k == 5", 1, "2: expected store int k == 5, got a text \"5\""},
            {"store set int k 5\nexpect store float k == 5", 1, "2: expected store float k == 5, got an int 5"},
            {"store set float k 2.5\nexpect store text k == \"2.5\"", 1,
             "2: expected store text k == \"2.5\", got a float 2.5"},
            {"store set int k 5\nexpect store k absent", 1, "2: expected store k absent, got present (an int 5)"},
            {"expect store k present", 1, "1: expected store k present, got absent"},
            {"expect store int k == 0", 1, "1: expected store int k == 0, got absent"},
            {"store set int k 5\nexpect store int k > 5", 1, "2: expected store int k > 5, got 5"},
            {"expect store text k == 5", 2, "1: expect store: expected a quoted text, got 5"},
        },
        "");
}

TEST_F(ScenarioRunnerTest, StoreWritesReachTheStoreTheGameReads) {
    // An assertion, since the reads below mean nothing if the script did not finish.
    ASSERT_EQ(run("store set int coins 250\nstore set text userName \"Ann\"\n").exit, 0);
    EXPECT_EQ(store().getInt("coins"), 250);
    EXPECT_EQ(store().getString("userName"), "Ann");
    // A second run reads the same amount through the game's own object, which shows that the key
    // coins and the field Coins are one value.
    ASSERT_EQ(run("expect field OV_SaveData.Coins == 250\n").exit, 0);
}

// A path starts at a type, meaning its first live instance, and goes on through fields, list
// entries, references and other components on the same object. A value that differs is a failed
// check with status 1. A path that leads nowhere, or a comparison between kinds that do not fit,
// is an error in the script with status 2.
TEST_F(ScenarioRunnerTest, FieldPathsWalkRecordsListsReferencesAndProperties) {
    // The expected values come from the lab scene: slots hold 3 and 4, so total is 7, and loading
    // a scene runs one frame, so frames is 1. An enum compares by name or by number and prints as
    // both, as in Idle (0). The caption leads to the label's Text, from which the path moves to
    // the RectTransform beside it and its y of -34.
    expectCases({
        {"expect field ScnProbe.count == 0", 0, ""},
        {"expect field ScnProbe.level == 0.5", 0, ""},
        {"expect field ScnProbe.armed == false", 0, ""},
        {"expect field ScnProbe.label == \"idle\"", 0, ""},
        {"expect field ScnProbe.mode == \"Idle\"\nexpect field ScnProbe.mode == 0", 0, ""},
        {"expect field ScnProbe.slots[1].amount == 4", 0, ""},
        {"expect field ScnProbe.slots[0].next.label == \"second\"", 0, ""},
        {"expect field ScnProbe.caption.text == \"<b>Hello</b>\"", 0, ""},
        {"expect field ScnProbe.total == 7", 0, ""},
        {"expect field Image.fillAmount == 0.25", 0, ""},
        {"expect field OV_SaveData.Coins == 0\nexpect field OV_SaveData.CurrentLevel == 1", 0, ""},
        {"expect field ScnProbe.frames == 1", 0, ""},
        // On from a component to another on its object, and into a vector's coordinates.
        {"expect field ScnProbe.caption.RectTransform.anchoredPosition.y == -34", 0, ""},
        {"set ScnProbe.caption.RectTransform.anchoredPosition.x 5\n"
         "expect field ScnProbe.caption.RectTransform.anchoredPosition.x == 5",
         0, ""},
        {"expect field ScnProbe.spot.z == 3", 0, ""},
        {"expect field ScnProbe.caption.Image.fillAmount == 0", 2, "1: no Image on the object of ScnProbe.caption"},
        {"expect field ScnProbe.spot.w == 0", 2,
         "1: ScnProbe.spot is a vec3; name one of its coordinates xyz after it"},
        {"expect field ScnProbe.count == 1", 1, "1: expected field ScnProbe.count == 1, got 0"},
        {"expect field ScnProbe.mode == \"Busy\"", 1, "1: expected field ScnProbe.mode == \"Busy\", got Idle (0)"},
        {"expect field ScnProbe.label != \"idle\"", 1, "1: expected field ScnProbe.label != \"idle\", got \"idle\""},
        {"expect field ScnProbe.slots[2].amount == 0", 2, "1: ScnProbe.slots[2] is past the end (2 entries)"},
        {"expect field ScnProbe.slots[1].next.label == \"x\"", 2, "1: ScnProbe.slots[1].next is empty"},
        {"expect field ScnProbe.count == \"0\"", 2, "1: ScnProbe.count holds an int; it cannot be compared with \"0\""},
        {"expect field ScnProbe.label == 0", 2, "1: ScnProbe.label holds a text; it cannot be compared with 0"},
        {"expect field ScnProbe.armed < true", 2, "1: booleans compare only with == or !="},
        {"expect field ScnProbe.spot == 1", 2, "1: ScnProbe.spot holds (1, 2, 3); it cannot be compared with 1"},
        {"expect field ScnProbe.slots == 1", 2, "1: ScnProbe.slots is a list; name one of its entries or fields"},
        {"expect field ScnProbe.count[0] == 1", 2, "1: ScnProbe.count is not a list"},
        {"expect field ScnProbe.label.size == 1", 2, "1: ScnProbe.label is a text; it has no members"},
        {"expect field ScnProbe.mode == \"Sleeping\"", 2, "1: ScnProbe.mode has no value named \"Sleeping\""},
    });
    const Result unknown = run("scene Lab\nexpect field OV_SaveData.Coinz == 0\n");
    EXPECT_EQ(unknown.exit, 2);
    EXPECT_THAT(unknown.err, HasSubstr("t.scn:2: OV_SaveData has no field \"Coinz\" (it has Coins, Gems, Level"));
}

// Scene components need a loaded scene, hence the empty prefix. Process-wide objects can be read
// without one, but have no object to show or hide.
TEST_F(ScenarioRunnerTest, TypeMeansTheFirstLiveInstanceOrStopsWhenThereIsNone) {
    expectCases(
        {
            {"expect field ScnProbe.count == 0", 2, "1: no live ScnProbe"},
            {"show @ScnProbe", 2, "1: no live ScnProbe"},
            {"show @OV_SaveData", 2, "1: OV_SaveData is a process-wide type, not a component on an object"},
            // Process-wide objects exist before any scene.
            {"expect field OV_SaveData.Level == 1", 0, ""},
        },
        "");
}

// Most cases write a field and read it back in the same script. A whole number is accepted for a
// float field, while a fraction is refused for an int field, so nothing is rounded silently.
TEST_F(ScenarioRunnerTest, SetWritesFieldsOfTheirOwnKindOnly) {
    // Each write goes through the path to the real object. Changing the second slot from 4 to 10
    // turns the total into 3 + 10 = 13, and coins set on the save object appear in the store. An
    // enum takes a name or a number it knows: 2 is Done, 1 is Busy, and 7 is refused. The refusals
    // name the kind of the field and the word that did not fit.
    expectCases({
        {"set ScnProbe.count 5\nexpect field ScnProbe.count == 5", 0, ""},
        {"set ScnProbe.level 2\nexpect field ScnProbe.level == 2", 0, ""},
        {"set ScnProbe.armed true\nexpect field ScnProbe.armed == true", 0, ""},
        {"set ScnProbe.label \"x y\"\nexpect field ScnProbe.label == \"x y\"", 0, ""},
        {"set ScnProbe.mode \"Done\"\nexpect field ScnProbe.mode == 2\nset ScnProbe.mode 1\nexpect field ScnProbe.mode == \"Busy\"",
         0, ""},
        {"set ScnProbe.slots[0].next.count 9\nexpect field ScnProbe.slots[0].next.count == 9", 0, ""},
        {"set ScnProbe.slots[1].amount 10\nexpect field ScnProbe.total == 13", 0, ""},
        {"set OV_SaveData.Coins 250\nexpect store int coins == 250", 0, ""},
        // A property goes through the game's setter, which keeps a fill in [0, 1].
        {"set Image.fillAmount 2\nexpect fill /Canvas/Bar == 1", 0, ""},
        {"set ScnProbe.count 2.5", 2, "1: ScnProbe.count is an int field; expected a whole number, got 2.5"},
        {"set ScnProbe.armed 1", 2, "1: ScnProbe.armed is a bool field; expected true or false, got 1"},
        {"set ScnProbe.label 3", 2, "1: ScnProbe.label is a text field; expected a quoted text, got 3"},
        {"set ScnProbe.level \"high\"", 2, "1: ScnProbe.level is a float field; expected a number, got \"high\""},
        {"set ScnProbe.total 3", 2, "1: ScnProbe.total is read-only"},
        {"set ScnProbe.mode 7", 2, "1: ScnProbe.mode is an enum field; expected one of its names or numbers, got 7"},
        {"set ScnProbe.spot 1", 2, "1: ScnProbe.spot is a vec3 field; set writes numbers, booleans and texts"},
    });
    // Writes through the reference in the first slot, then looks the other probe up by its own
    // path. Reading back through the same reference could not tell the two probes apart.
    ASSERT_EQ(run("scene Lab\nset ScnProbe.slots[0].next.count 4\n").exit, 0);
    EXPECT_EQ(probe("/Probe2")->count, 4) << "the reference leads to the other probe";
}

// The argument is checked twice: first that it is a form call accepts at all, then that it fits
// the operation. A bare word fails the first step, and a quoted "2" for a whole number fails the
// second.
TEST_F(ScenarioRunnerTest, CallPassesOneArgumentOfTheOperationsKind) {
    // Point redirects the probe's panel field, which the following check reads. The original panel
    // is inactive, so finding it active proves the change. A quoted path works as a target because
    // it starts with a slash, which "Bar" does not. The unknown operation count is a field, and
    // the message lists fields and operations together. An exception thrown by the game ends the
    // run with status 2 and its text.
    expectCases({
        {"call ScnProbe.Bump\ncall ScnProbe.Bump\nexpect field ScnProbe.count == 2", 0, ""},
        {"call ScnProbe.Add -3\nexpect field ScnProbe.count == -3", 0, ""},
        {"call ScnProbe.SetLevel 0.75\nexpect field ScnProbe.level == 0.75", 0, ""},
        {"call ScnProbe.SetLevel 1\nexpect field ScnProbe.level == 1", 0, ""},
        {"call ScnProbe.Arm true\nexpect field ScnProbe.armed == true", 0, ""},
        {"call ScnProbe.Rename \"new name\"\nexpect field ScnProbe.label == \"new name\"", 0, ""},
        {"call ScnProbe.Point /Canvas/Bar\nexpect active @ScnProbe.panel true", 0, ""},
        {"call ScnProbe.Point \"/Canvas/Name Field\"\nexpect text @ScnProbe.panel == \"\"", 0, ""},
        {"call ScnProbe.Point @Image\nexpect fill @ScnProbe.panel == 0.25", 0, ""},
        {"call ScnProbe.slots[0].next.Bump\nexpect field ScnProbe.slots[0].next.count == 1\nexpect field ScnProbe.count == 0",
         0, ""},
        {"call Text.SetText \"Hi\"\nexpect text /Canvas/Label == \"Hi\"", 0, ""},
        {"call ScnProbe.Add", 2, "1: ScnProbe.Add takes a whole number, got nothing"},
        {"call ScnProbe.Add 2.5", 2, "1: ScnProbe.Add takes a whole number, got 2.5"},
        {"call ScnProbe.Add \"2\"", 2, "1: ScnProbe.Add takes a whole number, got \"2\""},
        {"call ScnProbe.Bump 1", 2, "1: ScnProbe.Bump takes no argument"},
        {"call ScnProbe.Arm 1", 2, "1: ScnProbe.Arm takes true or false, got 1"},
        {"call ScnProbe.Rename new", 2,
         "1: call: expected the end of the line or a number, true, false, a quoted text or a target, got new"},
        {"call ScnProbe.Point \"Bar\"", 2, "1: ScnProbe.Point takes a target, got \"Bar\""},
        {"call ScnProbe.Point /Nowhere", 2, "1: no object /Nowhere in the loaded scenes"},
        {"call ScnProbe.Add 1 2", 2, "1: call: expected the end of the line, got 2"},
        {"call ScnProbe.count", 2, "1: ScnProbe has no operation \"count\" (it has count, level, armed, label, mode, slots, "
                                   "caption, panel, spot, frames, quitAfterFrames, loadAfterFrames, nextScene, "
                                   "clockSeconds, total, Bump, Add, SetLevel, Arm, Rename, Point, Pause, Boom, ArmLater, "
                                   "ArmNow, SpawnLater, Spawn)"},
        {"call ScnProbe.Boom", 2, "1: the game stopped with an error: boom"},
    });
}

// Pressing and typing depend on the state of the control, as they would for a player. A control
// that exists but cannot be used gives status 1 and the reason, while an object without such a
// control gives status 2.
TEST_F(ScenarioRunnerTest, UiCommandsActAsAPlayerAndChecksReadWhatIsShown) {
    // Text and fill are looked for on the object or below it, so the Play button answers with its
    // caption, and a hidden panel still gives its text. Being active takes the parents into
    // account: Inside becomes active when its panel is shown and inactive again when the canvas is
    // hidden. A missing object or empty reference makes exists false, but is an error for active.
    // One broken sprite fails the picture check for the whole canvas.
    expectCases({
        {"press /Canvas/Play\nexpect text /Canvas/Label == \"Pressed\"", 0, ""},
        {"press @Button\nexpect text /Canvas/Label == \"Pressed\"", 0, ""},
        {"expect text /Canvas/Play == \"Play\"", 0, ""},
        {"expect text /Canvas/Panel == \"inside\"", 0, ""},
        {"expect text /Keeper/Badge == \"kept\"", 0, ""},
        {"type \"/Canvas/Name Field\" \"12ab3\"\nexpect text \"/Canvas/Name Field\" == \"123\"", 0, ""},
        {"expect fill /Canvas/Bar == 0.25\nexpect fill /Canvas/Bar < 0.3", 0, ""},
        {"expect usable /Canvas/Play true\nexpect usable /Canvas/Locked false\nexpect usable /Canvas/Group/Inner false\n"
         "expect usable /Canvas/HiddenButton false\nexpect usable /Canvas/Disabled false\n"
         "expect usable \"/Canvas/Name Field\" true",
         0, ""},
        {"expect active /Canvas/Panel false\nshow /Canvas/Panel\nexpect active /Canvas/Panel/Inside true\n"
         "hide /Canvas\nexpect active /Canvas/Panel/Inside false\nexpect usable /Canvas/Play false",
         0, ""},
        {"expect active @ScnProbe.panel false\nexpect active @ScnProbe.slots[0].next true\nexpect active @ScnProbe.caption true",
         0, ""},
        {"expect exists /Canvas/Panel true\nexpect exists /Canvas/Missing false\nexpect exists @ScnProbe.slots[1].next false",
         0, ""},
        {"expect exists /Canvas/Missing true", 1, "1: expected exists /Canvas/Missing true, got false"},
        {"press /Canvas/Locked", 1, "1: expected a usable button on /Canvas/Locked, got one that is not interactable"},
        {"press /Canvas/HiddenButton", 1, "1: expected a usable button on /Canvas/HiddenButton, got a hidden one"},
        {"press /Canvas/Disabled", 1, "1: expected a usable button on /Canvas/Disabled, got a disabled one"},
        {"press /Canvas/Group/Inner", 1, "1: expected a usable button on /Canvas/Group/Inner, got one locked by a CanvasGroup"},
        {"hide \"/Canvas/Name Field\"\ntype \"/Canvas/Name Field\" \"1\"", 1,
         "2: expected a usable input field on /Canvas/Name Field, got a hidden one"},
        {"expect text /Canvas/Label == \"Hello\"", 1, "1: expected text /Canvas/Label == \"Hello\", got \"<b>Hello</b>\""},
        {"expect fill /Canvas/Bar > 0.5", 1, "1: expected fill /Canvas/Bar > 0.5, got 0.25"},
        {"expect pictures /Canvas/Pictures\nexpect pictures /Canvas/Pictures == 1", 0, ""},
        {"expect pictures /Canvas/Pictures > 1", 1, "1: expected pictures /Canvas/Pictures > 1, got 1 model pictures"},
        {"expect pictures /Canvas", 1,
         "1: expected pictures /Canvas, got /Canvas/Broken names sprite \"Nothing Here\", which is no picture"},
        {"expect pictures /Canvas/Label", 1, "1: expected pictures /Canvas/Label, got no image that names a sprite"},
        {"expect active /Canvas/Panel true", 1, "1: expected active /Canvas/Panel true, got false"},
        {"press /Canvas/Label", 2, "1: no Button on /Canvas/Label"},
        {"type /Canvas/Label \"x\"", 2, "1: no InputField on /Canvas/Label"},
        {"expect text /Canvas/Bar == \"\"", 2, "1: no Text on /Canvas/Bar or below it"},
        {"expect fill /Canvas/Label == 1", 2, "1: no Image on /Canvas/Label or below it"},
        {"expect usable /Canvas/Label true", 2, "1: no Button or other control on /Canvas/Label"},
        {"expect active /Canvas/Missing true", 2, "1: no object /Canvas/Missing in the loaded scenes"},
        {"show @ScnProbe.slots[1].next", 2, "1: @ScnProbe.slots[1].next is empty"},
        {"show @ScnProbe.count", 2, "1: @ScnProbe.count does not refer to an object"},
    });
}

// Leaving the lab scene removes its objects except those marked to be kept, so the badge under
// Keeper can still be read from the empty scene.
TEST_F(ScenarioRunnerTest, SceneLoadsRunOneFrameAndKeepPersistentObjects) {
    // The prefix is empty because these scripts choose their own scenes, and one needs none at
    // all. A different current scene is a failed check with status 1; loading a name that does not
    // exist stops the script with 2.
    expectCases(
        {
            {"scene Lab\nexpect scene Lab\nexpect field ScnProbe.frames == 1\nscene Empty\nexpect scene Empty\n"
             "expect text /Keeper/Badge == \"kept\"",
             0, ""},
            {"expect scene Lab", 1, "1: expected scene Lab, got no scene"},
            {"scene Lab\nexpect scene Empty", 1, "2: expected scene Empty, got Lab"},
            {"scene Nowhere", 2, "1: no scene named \"Nowhere\""},
        },
        "");
}

}  // namespace

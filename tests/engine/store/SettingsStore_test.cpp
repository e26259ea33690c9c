/*
 * Exercises SettingsStore, which keeps typed values under text keys in an SQLite file, through its
 * public calls and through the bytes it leaves on disk. Many tests write through one store in an
 * inner block, let it close, then open a second on the same path, which separates what was saved
 * from what was merely held in memory. The later tests damage, lock, remove or replace the file
 * and check what is moved aside, how many warnings appear and which values survive. Table-driven
 * file cases get a fresh TempDir, so one case cannot see another's files. Kills, process-wide
 * limits and permission tests run in child processes to keep the test runner out of them.
 */
#include "engine/store/SettingsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "StoreTestSupport.h"

namespace {

using namespace store_test;

using SettingsStoreValues = SettingsStoreTest;
using SettingsStoreDisk = SettingsStoreTest;
using SettingsStoreOpening = SettingsStoreTest;
using SettingsStoreWriteFailure = SettingsStoreTest;

// ---------------------------------------------------------------------------------------
// Types, defaults and keys

TEST_F(SettingsStoreValues, AbsentKeyReadsAsTheDefault) {
    SettingsStore store(file, warnings.sink());
    EXPECT_EQ(store.getInt("missing"), 0);
    EXPECT_EQ(store.getInt("missing", -7), -7);
    EXPECT_EQ(store.getFloat("missing"), 0.0f);
    EXPECT_EQ(store.getFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(store.getString("missing"), "");
    EXPECT_EQ(store.getString("missing", "fallback"), "fallback");
    EXPECT_FALSE(store.hasKey("missing"));
    EXPECT_EQ(store.typeOf("missing"), std::nullopt);
    // A missing key is an ordinary state for a setting, so reading it must not produce a warning,
    // with or without a default.
    EXPECT_TRUE(warnings.lines.empty());
}

TEST_F(SettingsStoreValues, ReadingWithAnotherTypeGivesTheDefault) {
    using Type = SettingsStore::ValueType;
    SettingsStore store(file, warnings.sink());
    store.setInt("i", 5);
    store.setFloat("f", 1.5f);
    store.setString("s", "text");

    struct Case {
        const char* key;
        Type type;
    };
    // Each key is read through the two getters that do not match its type. The defaults differ
    // from anything a conversion would give: 5 read as a float would be 5.0 and not -3.5, and 1.5
    // read as an int would be 1 and not -3.
    for (const Case& c : {Case{"i", Type::Int}, Case{"f", Type::Float}, Case{"s", Type::Text}}) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(store.hasKey(c.key));
        EXPECT_EQ(store.typeOf(c.key), c.type);
        if (c.type != Type::Int) {
            EXPECT_EQ(store.getInt(c.key, -3), -3);
        }
        if (c.type != Type::Float) {
            EXPECT_EQ(store.getFloat(c.key, -3.5f), -3.5f);
        }
        if (c.type != Type::Text) {
            EXPECT_EQ(store.getString(c.key, "def"), "def");
        }
    }
    // A string that looks like a number is still a string.
    store.setString("digits", "42");
    // A getter that parsed text would return 42 here, so -1 shows that the stored type decides and
    // not the content.
    EXPECT_EQ(store.getInt("digits", -1), -1);
    EXPECT_EQ(store.getString("digits"), "42");
}

TEST_F(SettingsStoreValues, KeysAreCaseSensitive) {
    {
        SettingsStore store(file);
        store.setInt("RemoveAds", 1);
        store.setInt("removeads", 2);
        EXPECT_FALSE(store.hasKey("REMOVEADS"));
        // Deletes a spelling that was never written. A lookup that ignored case would remove one
        // or both of the real keys, which the reopened store below would show.
        store.deleteKey("REMOVEADS");
    }
    SettingsStore store(file);
    EXPECT_EQ(store.getInt("RemoveAds"), 1);
    EXPECT_EQ(store.getInt("removeads"), 2);
    EXPECT_FALSE(store.hasKey("REMOVEADS"));
}

// Runs all nine pairs of old and new type, including a type replaced by itself. The checks run
// once against the live store and again after reopening, because the type must be replaced on disk
// as well.
TEST_F(SettingsStoreValues, WritingAnotherTypeReplacesValueAndType) {
    using Type = SettingsStore::ValueType;
    const std::array<Type, 3> types{Type::Int, Type::Float, Type::Text};
    // The seed makes the first and second write differ: seed 1 gives the float 1.25 and seed 2
    // gives 2.25. A quarter is exact in binary, so the values can be compared with ==.
    auto write = [](SettingsStore& store, const std::string& key, Type type, int seed) {
        switch (type) {
            case Type::Int: store.setInt(key, seed); break;
            case Type::Float: store.setFloat(key, static_cast<float>(seed) + 0.25f); break;
            case Type::Text: store.setString(key, numbered("v", seed)); break;
        }
    };
    // Asks all three getters, so a leftover value of the old type would show up. The defaults -1,
    // -1.0f and "none" are never produced by write for the seeds used here.
    auto expectOnly = [](const SettingsStore& store, const std::string& key, Type type, int seed) {
        EXPECT_EQ(store.typeOf(key), type);
        EXPECT_EQ(store.getInt(key, -1), type == Type::Int ? seed : -1);
        EXPECT_EQ(store.getFloat(key, -1.0f),
                  type == Type::Float ? static_cast<float>(seed) + 0.25f : -1.0f);
        EXPECT_EQ(store.getString(key, "none"), type == Type::Text ? numbered("v", seed) : "none");
    };

    // Both types go into the key, so each pair keeps its own entry and all of them can be checked
    // after a single reopen.
    auto keyFor = [&](Type from, Type to) {
        return numbered("k", static_cast<int>(from)) + std::to_string(static_cast<int>(to));
    };
    {
        SettingsStore store(file);
        for (Type from : types) {
            for (Type to : types) {
                SCOPED_TRACE(keyFor(from, to));
                write(store, keyFor(from, to), from, 1);
                write(store, keyFor(from, to), to, 2);
                // Expects seed 2, the second write. For a pair such as Int to Int the type alone
                // could not tell whether the first value had really been replaced.
                expectOnly(store, keyFor(from, to), to, 2);
            }
        }
    }
    SettingsStore reopened(file);
    for (Type from : types) {
        for (Type to : types) {
            SCOPED_TRACE("after reopening " + keyFor(from, to));
            expectOnly(reopened, keyFor(from, to), to, 2);
        }
    }
}

TEST_F(SettingsStoreValues, DeleteKeyRemovesOnlyThatKeyAndStaysDeleted) {
    {
        SettingsStore store(file);
        store.setInt("keep", 1);
        store.setString("drop", "x");
        store.deleteKey("drop");
        store.deleteKey("never-there");
        EXPECT_FALSE(store.hasKey("drop"));
        EXPECT_EQ(store.getString("drop", "gone"), "gone");
        EXPECT_EQ(store.getInt("keep"), 1);
    }
    SettingsStore store(file);
    EXPECT_FALSE(store.hasKey("drop"));
    EXPECT_EQ(store.getInt("keep"), 1);
    // A deleted key can be written again.
    store.setFloat("drop", 3.0f);
    // This key held text before it was deleted. Reading it as a float shows that the old type does
    // not linger.
    EXPECT_EQ(store.getFloat("drop"), 3.0f);
}

TEST_F(SettingsStoreValues, DeleteAllEmptiesTheStoreOnDisk) {
    {
        SettingsStore store(file);
        store.setInt("a", 1);
        store.setFloat("b", 2.0f);
        store.setString("c", "3");
        store.deleteAll();
        EXPECT_FALSE(store.hasKey("a"));
        EXPECT_FALSE(store.hasKey("b"));
        EXPECT_FALSE(store.hasKey("c"));
        // Written after the clear and before closing, so both must reach the disk in that order.
        // If the clear were saved last, this key would be missing after reopening.
        store.setInt("after", 4);
    }
    SettingsStore store(file);
    EXPECT_FALSE(store.hasKey("a"));
    EXPECT_FALSE(store.hasKey("b"));
    EXPECT_FALSE(store.hasKey("c"));
    EXPECT_EQ(store.getInt("after"), 4);
}

// ---------------------------------------------------------------------------------------
// Values round-trip, in memory and through the file

TEST_F(SettingsStoreValues, IntsRoundTrip) {
    // The limits and their neighbours catch a value that passes through a narrower or less exact
    // type. INT32_MAX - 1, for example, is 2147483646, which a float would round to 2147483648.
    const std::vector<int32_t> values{0, 1, -1, 42, -123456789, INT32_MAX, INT32_MIN,
                                      INT32_MAX - 1, INT32_MIN + 1};
    {
        SettingsStore store(file);
        for (std::size_t i = 0; i < values.size(); ++i) store.setInt(numbered("i", i), values[i]);
        for (std::size_t i = 0; i < values.size(); ++i) {
            // The default 7 is not among the values, so a lost key cannot pass as a stored one.
            // With the usual default of 0, the first entry would match even if it had never been
            // saved.
            EXPECT_EQ(store.getInt(numbered("i", i), 7), values[i]) << "in memory, value " << values[i];
        }
    }
    SettingsStore store(file);
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(store.getInt(numbered("i", i), 7), values[i]) << "reopened, value " << values[i];
    }
}

TEST_F(SettingsStoreValues, FloatsRoundTripBitForBit) {
    // Picks values that a rounded text form or a flush to zero would change: a third, the smallest
    // denormal, the extremes and negative zero. The literal 16777217.0f does not fit a float and
    // is already 16777216.0f in this list, so that is the value expected back.
    const std::vector<float> values{0.0f,
                                    -0.0f,
                                    1.0f / 3.0f,
                                    -2.5f,
                                    FLT_MIN,
                                    -FLT_MIN,
                                    std::numeric_limits<float>::denorm_min(),
                                    FLT_MAX,
                                    -FLT_MAX,
                                    FLT_EPSILON,
                                    16777217.0f,
                                    3.0f};
    auto check = [&](const SettingsStore& store, const char* when) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            const float got = store.getFloat(numbered("f", i), 99.0f);
            // Compares bit patterns because == treats 0.0f and -0.0f as equal, although their bits
            // are 0x00000000 and 0x80000000.
            EXPECT_EQ(std::bit_cast<uint32_t>(got), std::bit_cast<uint32_t>(values[i]))
                << when << ": stored " << values[i] << ", read " << got;
        }
    };
    {
        SettingsStore store(file);
        for (std::size_t i = 0; i < values.size(); ++i) store.setFloat(numbered("f", i), values[i]);
        check(store, "in memory");
    }
    SettingsStore store(file);
    check(store, "reopened");
}

TEST_F(SettingsStoreValues, FloatsThatAreNotFiniteAreNoSetting) {
    // A countdown or a volume that is infinite or not a number would show as garbage; such
    // a write removes the key, in memory as on disk, so the reader falls back to its default.
    const std::vector<float> values{std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                                    std::numeric_limits<float>::quiet_NaN()};
    {
        SettingsStore store(file, warnings.sink());
        for (std::size_t i = 0; i < values.size(); ++i) {
            // Gives the key a finite value first, so the next write has something to remove.
            // Without it, hasKey would be false even if the write were merely ignored.
            store.setFloat(numbered("f", i), 1.5f);
            store.setFloat(numbered("f", i), values[i]);
            EXPECT_FALSE(store.hasKey(numbered("f", i))) << values[i];
            EXPECT_EQ(store.getFloat(numbered("f", i), -1.0f), -1.0f) << values[i];
        }
        store.setFloat("kept", 2.0f);
    }
    // One warning for each refused write, three in all. The finite writes in between add none.
    EXPECT_EQ(warnings.lines.size(), values.size());
    SettingsStore store(file);
    for (std::size_t i = 0; i < values.size(); ++i) EXPECT_FALSE(store.hasKey(numbered("f", i))) << values[i];
    EXPECT_EQ(store.getFloat("kept"), 2.0f);
}

TEST_F(SettingsStoreValues, OddTextsAndKeysRoundTrip) {
    // Covers bytes that break SQL pasted together from strings, text that looks like bind
    // parameters, and invalid UTF-8. The explicit length 10 keeps the NUL and what follows it;
    // without it the string would end after "nul". The literal is split after \x9f because the
    // following e would otherwise be read as another hex digit.
    const std::vector<std::string> texts{
        "",
        "plain",
        "it's \"quoted\"",
        "'); DROP TABLE settings; --",
        std::string("nul\0inside", 10),
        std::string(1, '\0'),
        "Stra\xc3\x9f" "e \xe6\x9d\xb1\xe4\xba\xac \xf0\x9f\x9a\x97",
        "\xff\xfe not valid UTF-8 \x80",
        "line\nbreak\ttab\r\n",
        "%s %d ?1 :name @x $y",
        std::string(1 << 20, 'z'),
    };
    // Keys are text too and must come back byte for byte.
    auto keyFor = [&](std::size_t i) {
        // The first case uses the empty key. The others combine a number, which keeps them
        // distinct, with quotes and at most 16 bytes of the text, so keys contain NUL and invalid
        // UTF-8 too without the one-megabyte text becoming a key.
        return i == 0 ? std::string() : numbered("key ", i) + " '\"" + texts[i].substr(0, 16);
    };
    {
        SettingsStore store(file);
        for (std::size_t i = 0; i < texts.size(); ++i) store.setString(keyFor(i), texts[i]);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // The default must not be empty here: the first text is "", and a missing key would
            // otherwise look like a correct read.
            EXPECT_EQ(store.getString(keyFor(i), "absent"), texts[i]) << "in memory, case " << i;
        }
    }
    SettingsStore store(file);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_TRUE(store.hasKey(keyFor(i))) << "case " << i;
        EXPECT_EQ(store.getString(keyFor(i), "absent"), texts[i]) << "reopened, case " << i;
    }
}

TEST_F(SettingsStoreValues, EmptyViewsAreAnEmptyKeyAndAnEmptyText) {
    // A default-constructed view has no data pointer; it still means "", never NULL.
    {
        SettingsStore store(file, warnings.sink());
        // sqlite3_bind_text binds NULL when it is given a null pointer, whatever the length, so
        // the data pointer of such a view cannot be handed on as it is.
        store.setString(std::string_view(), std::string_view());
        store.setInt("n", 1);
        store.deleteKey("n");
    }
    SettingsStore store(file, warnings.sink());
    EXPECT_EQ(store.quarantinedTo(), std::nullopt);
    EXPECT_EQ(store.typeOf(""), SettingsStore::ValueType::Text);
    EXPECT_EQ(store.getString(std::string_view(), "absent"), "");
    EXPECT_FALSE(store.hasKey("n"));
    EXPECT_TRUE(warnings.lines.empty());
}

TEST_F(SettingsStoreValues, RewritingAValueThatOnlyLooksEqualIsSaved) {
    // 0.0 and -0.0 compare equal, but a setting that went from one to the other changed.
    {
        SettingsStore store(file);
        store.setFloat("balance", -0.0f);
        store.setFloat("balance", 0.0f);
        store.setInt("n", 5);
        store.setInt("n", 5);
        store.setString("s", "same");
        store.setString("s", "same");
    }
    SettingsStore store(file);
    // Skipping writes that compare equal with == would leave -0.0 in the file, and only the sign
    // bit can show that. The default -1.0f has its sign bit set too, so a missing key also fails
    // the check.
    EXPECT_FALSE(std::signbit(store.getFloat("balance", -1.0f)));
    EXPECT_EQ(store.getInt("n"), 5);
    EXPECT_EQ(store.getString("s"), "same");
}

// ---------------------------------------------------------------------------------------
// The file on disk

TEST_F(SettingsStoreDisk, UsesWalAndLeavesNoWalBehindOnClose) {
    {
        SettingsStore store(file);
        store.setInt("x", 1);
        EXPECT_EQ(store.path(), file);
        EXPECT_EQ(store.quarantinedTo(), std::nullopt);
    }
    std::error_code ec;
    const auto walSize = fs::file_size(companion(file, "-wal"), ec);
    // An error from file_size counts as success, since SQLite normally deletes the WAL when the
    // last connection closes. An empty WAL is accepted as well.
    EXPECT_TRUE(ec || walSize == 0) << "closing did not checkpoint the WAL";
    // SQLite records WAL mode in the database file itself, so it can still be queried after the
    // store has closed.
    EXPECT_EQ(queryOne(file, "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(queryOne(file, "SELECT count(*) FROM settings"), "1");
}

TEST_F(SettingsStoreDisk, FlushPutsEverythingIntoTheMainFile) {
    // This store stays open until the end of the test. Closing it before the copy is made would
    // checkpoint the WAL and hide a flush that did not.
    SettingsStore store(file);
    for (int i = 0; i < 50; ++i) store.setInt(numbered("n", i), i);
    store.setString("name", "Ann");
    store.flush();

    // What power loss leaves behind is the main file; the WAL may never have been synced.
    const fs::path copy = dir / "copy.db";
    writeBytes(copy, readBytes(file));
    SettingsStore fromCopy(copy);
    EXPECT_EQ(fromCopy.quarantinedTo(), std::nullopt);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(fromCopy.getInt(numbered("n", i), -1), i);
    EXPECT_EQ(fromCopy.getString("name"), "Ann");
}

TEST_F(SettingsStoreDisk, MissingFolderIsCreated) {
    const fs::path nested = dir / "save" / "slot1" / "settings.db";
    {
        // SQLite creates a missing file but not missing folders, so both levels have to exist
        // before the database is opened.
        SettingsStore store(nested);
        store.setInt("x", 3);
    }
    SettingsStore store(nested);
    EXPECT_EQ(store.getInt("x"), 3);
}

// ---------------------------------------------------------------------------------------
// Durability

TEST_F(SettingsStoreDisk, EveryAcknowledgedWriteSurvivesAKill) {
    // Far more writes than the kill needs, so the child is still busy when the signal arrives. The
    // child sends i through the pipe only after both writes of that round have returned, which
    // makes each number received a promise the file must keep.
    constexpr int kWrites = 200000;
    constexpr int kKillAfter = 400;
    int acks[2];
    ASSERT_EQ(::pipe(acks), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(acks[0]);
        // The child is a copy of the test runner, so an exception must not travel up into it.
        // Leaving with _exit also skips the exit handlers and buffered output inherited from the
        // parent.
        try {
            SettingsStore store(file);
            for (int i = 0; i < kWrites; ++i) {
                const std::string key = numbered("k", i);
                switch (i % 3) {
                    case 0: store.setInt(key, i * 7 - 1000); break;
                    case 1: store.setFloat(key, static_cast<float>(i) * 0.5f); break;
                    default: store.setString(key, numbered("value ", i)); break;
                }
                // Overwrites one key in every round, so replaced values are tested along with new
                // ones.
                store.setInt("counter", i);
                if (::write(acks[1], &i, sizeof i) != sizeof i) ::_exit(3);
            }
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(0);
    }
    ::close(acks[1]);
    // The parent has just closed its copy of the write end. That lets read return 0 once the child
    // is dead; with the copy still open, the loop below would wait forever.
    int lastAcked = -1;
    int received = 0;
    bool killed = false;
    int value = 0;
    // Acks already in the pipe when the kill lands were sent after their write returned,
    // so they count too.
    while (::read(acks[0], &value, sizeof value) == sizeof value) {
        lastAcked = value;
        if (++received == kKillAfter && !killed) {
            ::kill(pid, SIGKILL);
            killed = true;
        }
    }
    ::close(acks[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Without this check a child that stopped early, with code 2 for an exception or 3 for a
    // failed pipe write, could be mistaken for one that was killed.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer ended on its own (status " << status << ") before it could be killed";
    // Acks start at 0, so the 400th carries 399 and the kill cannot come before it.
    ASSERT_GE(lastAcked, kKillAfter - 1);

    SettingsStore store(file, warnings.sink());
    EXPECT_EQ(store.quarantinedTo(), std::nullopt);
    // May be higher than the last ack: the child can finish a counter write and be killed before
    // it reports it.
    EXPECT_GE(store.getInt("counter", -1), lastAcked);
    int missing = 0;
    for (int i = 0; i <= lastAcked; ++i) {
        const std::string key = numbered("k", i);
        bool ok = false;
        switch (i % 3) {
            // Each default lies outside the expected values, so a missing key cannot match. For i
            // = 3 the int is 21 - 1000 = -979, and for i = 4 the float is 2.0; ints here never go
            // below -1000 and floats never below 0.
            case 0: ok = store.getInt(key, INT32_MIN) == i * 7 - 1000; break;
            case 1: ok = store.getFloat(key, -1.0f) == static_cast<float>(i) * 0.5f; break;
            default: ok = store.getString(key) == numbered("value ", i); break;
        }
        // Counts every loss but reports only the first five, so a badly broken run stays readable.
        if (!ok && ++missing <= 5) ADD_FAILURE() << "acknowledged write " << key << " was lost";
    }
    EXPECT_EQ(missing, 0) << "of " << lastAcked + 1 << " acknowledged writes";
}

// ---------------------------------------------------------------------------------------
// Files SQLite finds damaged are moved aside, never written over

struct DamagedFile {
    // One way to damage a file: name labels the failure output, and make writes the finished file
    // at the path it is given.
    const char* name;
    std::function<void(const fs::path&)> make;
};

const std::vector<DamagedFile>& damagedFiles() {
    static const std::vector<DamagedFile> cases{
        {"garbage bytes",
         [](const fs::path& p) {
             // A fixed seed gives the same bytes on every run, so a failure can be repeated.
             std::mt19937 random(7);
             std::string bytes(8192, '\0');
             for (char& c : bytes) c = static_cast<char>(random());
             writeBytes(p, bytes);
         }},
        {"a SQLite header over garbage",
         [](const fs::path& p) {
             // The 16 bytes of the SQLite signature, including its closing NUL, plus 4080 filler
             // bytes make 4096. The file therefore passes a check of the signature alone, and the
             // damage lies in what follows.
             writeBytes(p, std::string("SQLite format 3\0", 16) + std::string(4080, '\xa5'));
         }},
        {"a short text file", [](const fs::path& p) { writeBytes(p, "volume=3\n"); }},
        {"a page count its pages do not fill",
         [](const fs::path& p) {
             makeStoreWithProgress(p);
             std::string bytes = readBytes(p);
             ASSERT_EQ(bytes.size() % 4096, 0u);
             // Adds a blank page and counts it in the header, so size and header agree while no
             // table or free list refers to the page. A file of 12288 bytes has 3 pages and
             // becomes one of 4.
             const uint32_t pages = static_cast<uint32_t>(bytes.size() / 4096) + 1;
             bytes += std::string(4096, '\0');
             // The page count is a big-endian 32-bit number at offset 28. The shifts are 24, 16, 8
             // and 0, so 4 pages are written as the bytes 0, 0, 0, 4.
             for (int i = 0; i < 4; ++i) bytes[28 + i] = static_cast<char>(pages >> (24 - 8 * i));
             writeBytes(p, bytes);
         }},
        {"damaged pages",
         [](const fs::path& p) {
             {
                 // The store must be closed before the bytes are read, or part of the rows could
                 // still be in the WAL and not in this file.
                 SettingsStore store(p);
                 store.setString("old", "progress");
                 for (int i = 0; i < 300; ++i) store.setString(numbered("filler", i), std::string(100, 'f'));
             }
             std::string bytes = readBytes(p);
             ASSERT_GT(bytes.size(), 3u * 4096u);
             // Starts after the first 4096 bytes, so the header and the start of the schema stay
             // readable. The damage appears only when later pages are read, which means that a
             // successful open proves nothing about this file.
             for (std::size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = '\x5a';
             writeBytes(p, bytes);
         }},
    };
    return cases;
}

TEST_F(SettingsStoreOpening, DamagedFileIsMovedAsideIntactAndReplacedByAnEmptyStore) {
    const std::regex asideName(R"(settings\.db\.corrupt-\d{8}-\d{6})");
    for (const DamagedFile& c : damagedFiles()) {
        SCOPED_TRACE(c.name);
        TempDir caseDir;
        const fs::path p = caseDir / "settings.db";
        c.make(p);
        // Taken before the store sees the file, so it can prove that moving the file aside changed
        // no byte, not even through an attempted repair.
        const std::string before = readBytes(p);
        ASSERT_FALSE(before.empty());
        const bool hasWal = fs::exists(companion(p, "-wal"));
        const std::string walBefore = readBytes(companion(p, "-wal"));

        Warnings seen;
        {
            SettingsStore store(p, seen.sink());
            ASSERT_TRUE(store.quarantinedTo().has_value());
            const fs::path aside = *store.quarantinedTo();
            EXPECT_EQ(aside.parent_path(), p.parent_path());
            EXPECT_TRUE(std::regex_match(aside.filename().string(), asideName)) << aside;
            EXPECT_EQ(readBytes(aside), before) << "the damaged file was changed";
            if (hasWal) {
                EXPECT_EQ(readBytes(companion(aside, "-wal")), walBefore) << "its WAL was changed";
            }
            // One warning for the whole recovery, and it must name both the original path and the
            // new one so that the old data can be found.
            ASSERT_EQ(seen.lines.size(), 1u);
            EXPECT_NE(seen.lines[0].find(p.string()), std::string::npos) << seen.lines[0];
            EXPECT_NE(seen.lines[0].find(aside.string()), std::string::npos) << seen.lines[0];

            EXPECT_FALSE(store.hasKey("old"));
            EXPECT_FALSE(store.hasKey("count"));
            store.setString("fresh", "start");
        }
        SettingsStore reopened(p, seen.sink());
        EXPECT_EQ(reopened.quarantinedTo(), std::nullopt);
        EXPECT_EQ(reopened.getString("fresh"), "start");
        // The same sink is used for both openings, so a count that is still 1 shows that the
        // replacement opens without a further warning.
        EXPECT_EQ(seen.lines.size(), 1u);
    }
}

TEST_F(SettingsStoreOpening, FilesThatAreSimplyANewStore) {
    // None of these holds any settings to lose. SQLite itself accepts a zero-length file as an
    // empty database, so neither that nor a database without tables may be treated as damage.
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> cases{
        {"no file", [](const fs::path&) {}},
        {"a zero-length file", [](const fs::path& p) { writeBytes(p, ""); }},
        {"an empty SQLite database", [](const fs::path& p) { ASSERT_EQ(runSql(p, "VACUUM;"), ""); }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        TempDir caseDir;
        const fs::path p = caseDir / "settings.db";
        make(p);
        Warnings seen;
        {
            SettingsStore store(p, seen.sink());
            EXPECT_EQ(store.quarantinedTo(), std::nullopt);
            store.setInt("x", 1);
        }
        EXPECT_TRUE(seen.lines.empty());
        SettingsStore store(p);
        EXPECT_EQ(store.getInt("x"), 1);
        EXPECT_FALSE(anythingMovedAside(caseDir.path()));
    }
}

TEST_F(SettingsStoreOpening, CompanionFilesMoveWithTheDamagedFile) {
    writeBytes(file, "not a database at all, but long enough to look like one maybe");
    // SQLite finds a WAL by the name of its database. Left behind, these bytes would sit next to
    // the new, empty database, and the damaged file would lose the part of its data that belongs
    // to it.
    writeBytes(companion(file, "-wal"), "wal bytes");
    writeBytes(companion(file, "-shm"), "shm bytes");
    SettingsStore store(file, warnings.sink());
    ASSERT_TRUE(store.quarantinedTo().has_value());
    const fs::path aside = *store.quarantinedTo();
    EXPECT_EQ(readBytes(companion(aside, "-wal")), "wal bytes");
    // Only its presence is checked. The -shm file is an index that SQLite can rebuild from the
    // WAL, so its bytes carry no settings.
    EXPECT_TRUE(fs::exists(companion(aside, "-shm")));
    store.setInt("x", 1);
    store.flush();
    // Checked again after a write and a flush, since the new store has a WAL of its own that must
    // not end up in the one moved aside.
    EXPECT_EQ(readBytes(companion(aside, "-wal")), "wal bytes");
}

TEST_F(SettingsStoreOpening, AnEarlierQuarantinedFileIsNeverReplaced) {
    // Occupy every name the move could pick during the next few seconds.
    const std::time_t now = std::time(nullptr);
    std::vector<fs::path> earlier;
    // Covers 17 seconds, from one before now to 15 after, so the plain name is taken as long as
    // the store opens within that time.
    for (std::time_t t = now - 1; t <= now + 15; ++t) {
        fs::path p = file;
        p += ".corrupt-" + stampAt(t);
        writeBytes(p, numbered("earlier ", t));
        earlier.push_back(p);
    }
    writeBytes(file, "garbage garbage garbage garbage garbage garbage garbage");

    SettingsStore store(file, warnings.sink());
    ASSERT_TRUE(store.quarantinedTo().has_value());
    const fs::path aside = *store.quarantinedTo();
    // With the plain name taken, the move has to add a dot and a number instead of replacing the
    // earlier file.
    EXPECT_TRUE(std::regex_match(aside.filename().string(),
                                 std::regex(R"(settings\.db\.corrupt-\d{8}-\d{6}\.\d+)")))
        << aside;
    EXPECT_EQ(readBytes(aside), "garbage garbage garbage garbage garbage garbage garbage");
    for (std::size_t i = 0; i < earlier.size(); ++i) {
        // The index leads back to the time stamp: entry 0 was written for now - 1 and entry 16 for
        // now + 15. Each file holds its own stamp, so an overwritten one is noticed.
        EXPECT_EQ(readBytes(earlier[i]), numbered("earlier ", now - 1 + static_cast<std::time_t>(i)));
    }
}

TEST_F(SettingsStoreOpening, DamagedFileThatCannotBeMovedIsLeftAloneAndThrows) {
    const fs::path locked = dir / "locked";
    fs::create_directory(locked);
    const fs::path p = locked / "settings.db";
    writeBytes(p, "garbage that must survive");
    // Renaming a file needs write permission on its folder, not on the file. Reading and entering
    // stay allowed, so the store can reach the file and find it damaged but cannot move it.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // Root ignores permission bits, so the attempt has to run without privileges. The result comes
    // back as an exit code, which the parent then checks.
    const int code = inUnprivilegedChild([&] {
        try {
            SettingsStore store(p);
            return 1;
        } catch (const std::runtime_error& e) {
            return std::string(e.what()).find(p.string()) != std::string::npos ? 0 : 2;
        }
    });
    EXPECT_EQ(code, 0) << "1: opened anyway, 2: message lacks the path";
    EXPECT_EQ(readBytes(p), "garbage that must survive");
    // Exactly one entry means that no companion file and no half-made copy was left beside the
    // original.
    EXPECT_EQ(std::distance(fs::directory_iterator(locked), fs::directory_iterator()), 1);
}

TEST_F(SettingsStoreOpening, FileInUseByAnotherProcessIsNotMovedAside) {
    makeStoreWithProgress(file);
    // Two pipes keep the processes in step: over ready the child reports whether it holds the
    // lock, and over release it waits until the parent closes its end. Without the first, the
    // store could open before the lock is in place.
    int ready[2];
    int release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        // Only the parent may keep the write end, or closing it would never release us.
        ::close(release[1]);
        ::close(ready[0]);
        sqlite3* db = nullptr;
        char byte = 0;
        const bool locked =
            sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
            sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr,
                         nullptr) == SQLITE_OK;
        byte = locked ? 'y' : 'n';
        if (::write(ready[1], &byte, 1) != 1) ::_exit(2);
        (void)::read(release[0], &byte, 1);
        ::_exit(0);  // exiting drops the lock without touching the file
    }
    ::close(ready[1]);
    ::close(release[0]);
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y') << "the other process could not lock the file";

    // A busy file is healthy, and moving it would pull it away from the process using it. Opening
    // must fail with an exception instead, with no warning and nothing renamed.
    EXPECT_THROW(SettingsStore store(file, warnings.sink()), std::runtime_error);
    EXPECT_TRUE(warnings.lines.empty());
    EXPECT_FALSE(anythingMovedAside(dir.path()));

    ::close(release[1]);
    ::waitpid(holder, nullptr, 0);
    ::close(ready[0]);
    // The holder has been waited for, so its lock is gone. The same file must now open with its
    // old content.
    SettingsStore store(file);
    EXPECT_EQ(store.quarantinedTo(), std::nullopt);
    EXPECT_EQ(store.getString("old"), "progress");
}

// ---------------------------------------------------------------------------------------
// Writes that fail after opening never reach game code as errors

TEST_F(SettingsStoreWriteFailure, FullDiskWarnsOnceKeepsValuesAndSavesThemOnceThereIsRoom) {
    // When room comes back, either the next write or closing the store saves the backlog.
    for (const bool writeAfterRoom : {true, false}) {
        SCOPED_TRACE(writeAfterRoom ? "saved by the next write" : "saved on close");
        TempDir caseDir;
        const fs::path p = caseDir / "settings.db";
        // A file-size limit fails writes the way a full disk does, without filling one.
        const int code = inChild([&] {
            // By default SIGXFSZ ends the process. Once it is ignored, a write past the limit
            // fails with an error that SQLite can report. Signal handling and the limit apply to
            // the whole process, which is why this runs in a child.
            std::signal(SIGXFSZ, SIG_IGN);
            constexpr int kBig = 40;
            auto bigValue = [](int i) {
                // Forty values of 8 KiB come to about 320 KiB, well past the 64 KiB limit. The
                // letters repeat after 26 values, so the number at the end keeps value 0 and value
                // 26 apart.
                return std::string(8192, static_cast<char>('a' + i % 26)) + std::to_string(i);
            };
            Warnings seen;
            {
                SettingsStore store(p, seen.sink());
                store.setInt("before", 1);
                store.setInt("doomed", 1);
                rlimit original{};
                ::getrlimit(RLIMIT_FSIZE, &original);
                rlimit tight = original;
                // Lowers only the soft limit. The hard limit stays, so an ordinary process may
                // raise the soft one again below.
                tight.rlim_cur = 64 * 1024;
                if (::setrlimit(RLIMIT_FSIZE, &tight) != 0) return 10;

                for (int i = 0; i < kBig; ++i) store.setString(numbered("big", i), bigValue(i));
                // The backlog must hold more than new keys: this is a deletion and the next line
                // an overwrite, both of values written while there was still room.
                store.deleteKey("doomed");
                store.setInt("before", 2);
                store.flush();
                if (seen.lines.size() != 1) return 11;
                for (int i = 0; i < kBig; ++i) {
                    if (store.getString(numbered("big", i)) != bigValue(i)) return 12;
                }
                if (store.getInt("before") != 2 || store.hasKey("doomed")) return 13;

                if (::setrlimit(RLIMIT_FSIZE, &original) != 0) return 14;
                // In the other round nothing is written after the limit is lifted, so the closing
                // brace, where the store is destroyed, is the last chance to save the backlog.
                if (writeAfterRoom) store.setInt("after", 3);
            }
            SettingsStore reopened(p);
            for (int i = 0; i < kBig; ++i) {
                if (reopened.getString(numbered("big", i)) != bigValue(i)) return 15;
            }
            if (reopened.getInt("before") != 2 || reopened.hasKey("doomed")) return 16;
            if (writeAfterRoom && reopened.getInt("after") != 3) return 17;
            return 0;
        });
        EXPECT_EQ(code, 0) << "10/14: setrlimit, 11: not exactly one warning while full, "
                              "12/13: memory lost a change, 15-17: not saved after room came back";
    }
}

TEST_F(SettingsStoreWriteFailure, FileRemovedUnderUsIsWrittenAgainFromMemory) {
    const std::vector<std::pair<const char*, std::vector<const char*>>> cases{
        {"the file alone", {""}},
        {"the file and its companions", {"", "-wal", "-shm"}},
    };
    for (const auto& [name, suffixes] : cases) {
        SCOPED_TRACE(name);
        TempDir caseDir;
        const fs::path p = caseDir / "settings.db";
        Warnings seen;
        {
            SettingsStore store(p, seen.sink());
            store.setInt("early", 1);
            store.setString("name", "Ann");
            store.setInt("gone", 9);
            // On POSIX a removed file stays writable through handles that are already open. Writes
            // could go on succeeding without ever reaching a file that has a name, so the store
            // has to notice that its path is gone.
            for (const char* suffix : suffixes) fs::remove(companion(p, suffix));
            store.setInt("late", 2);
            store.deleteKey("gone");
            store.setInt("later", 3);
            // Three changes follow the removal but only one warning, and the file must be back
            // while the store is still open.
            EXPECT_EQ(seen.lines.size(), 1u);
            EXPECT_TRUE(fs::exists(p));
            EXPECT_EQ(store.getInt("early"), 1);
        }
        SettingsStore store(p, seen.sink());
        EXPECT_EQ(store.quarantinedTo(), std::nullopt);
        // Written before the removal and not touched since, so it can only come from memory.
        // Saving just the later changes would lose it.
        EXPECT_EQ(store.getInt("early"), 1);
        EXPECT_EQ(store.getString("name"), "Ann");
        EXPECT_EQ(store.getInt("late"), 2);
        EXPECT_EQ(store.getInt("later"), 3);
        // Deleted after the removal, so rebuilding the file must not bring back its earlier value.
        EXPECT_FALSE(store.hasKey("gone"));
        EXPECT_EQ(seen.lines.size(), 1u);
    }
}

TEST_F(SettingsStoreWriteFailure, FolderGoneForGoodKeepsTheGameRunningOnMemory) {
    const fs::path folder = dir / "save";
    const fs::path p = folder / "settings.db";
    SettingsStore store(p, warnings.sink());
    store.setInt("early", 1);
    fs::remove_all(folder);
    // A plain file now has the folder's name, so the folder cannot simply be created again and
    // every attempt to save must fail.
    writeBytes(folder, "a file where the folder was");

    EXPECT_NO_THROW({
        store.setInt("late", 2);
        store.setString("name", "Ann");
        store.deleteKey("early");
        store.setInt("early", 4);
        store.deleteAll();
        store.setFloat("volume", 0.25f);
        store.flush();
    });
    // Seven calls are made without a usable file, yet there is a single warning: a lasting failure
    // must not repeat its message on every change.
    EXPECT_EQ(warnings.lines.size(), 1u);
    EXPECT_EQ(store.getFloat("volume"), 0.25f);
    EXPECT_FALSE(store.hasKey("late"));
    // The store must not clear the obstacle away to make room for its folder.
    EXPECT_EQ(readBytes(folder), "a file where the folder was");
}

TEST_F(SettingsStoreWriteFailure, FileReplacedUnderUsIsNotWrittenOver) {
    makeStoreWithProgress(dir / "other.db");
    const std::string replacement = readBytes(dir / "other.db");
    {
        SettingsStore store(file, warnings.sink());
        store.setInt("mine", 1);
        // The open handle follows the renamed file, while the path now leads to a different
        // database. Unlike a missing file, which is written again from memory, this one holds
        // someone else's data and has to be left alone.
        fs::rename(file, dir / "moved.db");
        fs::rename(dir / "other.db", file);
        store.setInt("mine", 2);
        store.setString("more", "x");
        store.flush();
        EXPECT_EQ(warnings.lines.size(), 1u);
        EXPECT_EQ(store.getInt("mine"), 2);
    }
    // Compared after the store has closed, so the final save on closing is covered as well as the
    // writes and the flush.
    EXPECT_EQ(readBytes(file), replacement);
    // Our WAL stayed behind at the old name; none of it may leak into the newcomer.
    SettingsStore store(file);
    EXPECT_EQ(store.quarantinedTo(), std::nullopt);
    EXPECT_EQ(store.getString("old"), "progress");
    EXPECT_FALSE(store.hasKey("mine"));
    EXPECT_FALSE(store.hasKey("more"));
}

}  // namespace

// A save that SQLite does not call damaged is never given up: files that cannot be
// judged are read as far as they can be and left alone, single bad rows cost only their
// key, and no failing key holds up the others.
#include <sys/resource.h>

#include <cmath>
#include <limits>

#include "StoreTestSupport.h"

namespace {

using namespace store_test;
using SettingsStoreUnjudged = SettingsStoreTest;
using SettingsStoreRows = SettingsStoreTest;
using SettingsStoreKeys = SettingsStoreTest;

// Looks for the text anywhere within a line, so callers need not know the full wording of a
// warning.
bool mentions(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

// Lets the process write files no bigger than `bytes`, as a nearly full disk would.
// SIGXFSZ is ignored, so a write past it fails with an error instead of killing.
bool limitFileSize(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
    // Only the soft limit goes down. The hard limit stays, which is what lets unlimitFileSize
    // raise it again without privileges. The limit covers the whole process, so the tests call
    // this inside a child.
    limit.rlim_cur = bytes;
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

bool unlimitFileSize() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
    // The soft limit may be raised as far as the hard one by any process.
    limit.rlim_cur = limit.rlim_max;
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// ---------------------------------------------------------------------------------------
// Files that cannot be judged are read, left alone and written back later

TEST_F(SettingsStoreUnjudged, FullDiskAtStartReadsTheSaveAndWritesItBackOnceThereIsRoom) {
    // With the WAL index unable to grow, SQLite fails the very first read with an I/O error.
    struct Case {
        const char* name;
        bool changeLeftInWal;  // the last run was killed, its last write only in the WAL
    };
    for (const Case& c : {Case{"closed cleanly", false}, Case{"killed with a write in the WAL", true}}) {
        SCOPED_TRACE(c.name);
        // A folder for each case keeps one case's database and WAL files out of the next.
        TempDir caseDir;
        const fs::path p = caseDir / "settings.db";
        makeStoreWithProgress(p);
        if (c.changeLeftInWal) {
            ASSERT_EQ(runSqlLeavingWal(p, "UPDATE settings SET value = 500 WHERE key = 'count';"), "");
        }
        // The killed run left 500 in the WAL while the database file still holds 12, so reading 12
        // in that case would mean the WAL was ignored.
        const int32_t expected = c.changeLeftInWal ? 500 : 12;
        const int code = inChild([&] {
            Warnings seen;
            {
                // SQLite grows the WAL index in 32 KiB steps, so 16 KiB is too little for even the
                // first one. Codes 10 and 11 mean the limit itself could not be changed.
                if (!limitFileSize(16 * 1024)) return 10;
                SettingsStore store(p, seen.sink());
                if (store.quarantinedTo()) return 1;
                if (store.getInt("count") != expected || store.getString("old") != "progress") return 2;
                if (seen.lines.size() != 1 || store.isSaving()) return 3;
                if (store.takeNotices().size() != 1) return 4;
                // These writes cannot reach the disk yet. They stay in memory, and the flush that
                // fails with them must not add a second warning.
                store.setInt("count", expected + 1);
                store.setString("new", "value");
                store.flush();
                if (seen.lines.size() != 1) return 5;
                if (!unlimitFileSize()) return 11;
                // With the limit lifted, one more flush on the same store must write the backlog
                // and bring it back to saving; no reopening is needed.
                store.flush();
                if (!store.isSaving()) return 6;
            }
            SettingsStore reopened(p);
            // The keys "old" and "volume" were never set in this run, so finding them intact shows
            // that the backlog was added to the save and did not replace it.
            if (reopened.getInt("count") != expected + 1 || reopened.getString("new") != "value" ||
                reopened.getString("old") != "progress" || reopened.getFloat("volume") != 0.5f) {
                return 7;
            }
            return 0;
        });
        EXPECT_EQ(code, 0) << "1: moved aside, 2: save not read, 3: not one warning, 4: player not told once, "
                              "5: warned again, 6/7: not written back";
        EXPECT_FALSE(anythingMovedAside(caseDir.path()));
    }
}

TEST_F(SettingsStoreUnjudged, FileThatCannotBeWrittenIsReadLeftAloneAndSavedLater) {
    struct Case {
        const char* name;
        fs::perms mode;
        bool readable;
    };
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    for (const Case& c : {Case{"read-only", readOnly, true}, Case{"unreadable", fs::perms::none, false}}) {
        SCOPED_TRACE(c.name);
        TempDir caseDir;
        // Permission bits do not stop a process running as root, so the file has to be handled by
        // a child without privileges, and that child needs access to the folder.
        giveToUnprivilegedChild(caseDir.path());
        const fs::path p = caseDir / "settings.db";
        // Made by the unprivileged child, so it may give the permission back itself.
        const int code = inUnprivilegedChild([&] {
            makeStoreWithProgress(p);
            const std::string before = readBytes(p);
            fs::permissions(p, c.mode);
            Warnings seen;
            {
                SettingsStore store(p, seen.sink());
                if (store.quarantinedTo()) return 1;
                // A read-only save still yields its values. An unreadable one yields none, and the
                // store must start without keys rather than fail.
                if (c.readable && (store.getInt("count") != 12 || store.getString("old") != "progress")) return 2;
                if (!c.readable && store.hasKey("count")) return 2;
                if (seen.lines.size() != 1 || store.takeNotices().size() != 1) return 3;
                store.setInt("count", 13);
                store.setInt("fresh", 1);
                store.flush();
                if (store.getInt("fresh") != 1) return 4;
                // Permission comes back before the comparison, since an unreadable file could not
                // be read here either. The bytes are compared before the next flush, which is the
                // first one allowed to change them.
                fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write);
                if (readBytes(p) != before) return 5;
                store.flush();
                if (!store.isSaving()) return 6;
            }
            SettingsStore reopened(p);
            // In the unreadable case the store had never seen "old", yet the late save must keep
            // it: new values are merged into whatever the file turns out to hold.
            if (reopened.getInt("count") != 13 || reopened.getInt("fresh") != 1 ||
                reopened.getString("old") != "progress") {
                return 7;
            }
            return 0;
        });
        EXPECT_EQ(code, 0) << "1: moved aside, 2: wrong values read, 3: not one warning and one notice, "
                              "4: memory lost a write, 5: file changed, 6/7: not saved once writable";
        EXPECT_FALSE(anythingMovedAside(caseDir.path()));
    }
}

TEST_F(SettingsStoreUnjudged, NoFileCanBeCreatedPlaysOnInMemory) {
    // A regular file stands where the folder should be, so neither the folder nor the database can
    // be created, whoever runs the test.
    writeBytes(dir / "not-a-folder", "x");
    const fs::path impossible = dir / "not-a-folder" / "settings.db";
    SettingsStore store(impossible, warnings.sink());
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_NE(warnings.lines[0].find(impossible.string()), std::string::npos) << warnings.lines[0];
    store.setInt("x", 3);
    store.flush();
    EXPECT_EQ(store.getInt("x"), 3);
    // The failed flush adds no warning to the one from opening; the key is listed as unsaved
    // instead.
    EXPECT_EQ(warnings.lines.size(), 1u);
    EXPECT_EQ(store.unsavedKeys(), std::vector<std::string>{"x"});

    // The way is clear again: everything kept in memory is written.
    fs::remove(dir / "not-a-folder");
    // This flush has to create the missing folder as well as the database. The query below reads
    // the file itself, so a value held only in memory would not pass.
    store.flush();
    EXPECT_TRUE(store.isSaving());
    EXPECT_EQ(queryOne(impossible, "SELECT value FROM settings WHERE key = 'x'"), "3");
}

// The maker returns void because the ASSERT macros it uses leave the function with a plain return.
struct ForeignFile {
    const char* name;
    std::function<void(const fs::path&)> make;
};

const std::vector<ForeignFile>& foreignFiles() {
    static const std::vector<ForeignFile> cases{
        {"another program's database",
         [](const fs::path& p) {
             ASSERT_EQ(runSql(p, "CREATE TABLE scores (name TEXT, points INTEGER);"
                                 "INSERT INTO scores VALUES ('ann', 10);"),
                       "");
         }},
        {"another program's database with a table like ours",
         [](const fs::path& p) {
             // The table has the name and the kind of row a save would have, so a matching table
             // alone must not make the store adopt the file.
             ASSERT_EQ(runSql(p, "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL,"
                                 " type INTEGER NOT NULL, value) WITHOUT ROWID;"
                                 "INSERT INTO settings VALUES ('old', 3, 'progress');"),
                       "");
         }},
        {"another program's database with its changes still in the WAL",
         [](const fs::path& p) {
             ASSERT_EQ(runSqlLeavingWal(p, "CREATE TABLE scores (name TEXT, points INTEGER);"
                                           "INSERT INTO scores VALUES ('ann', 10);"),
                       "");
             // An empty WAL would turn this into the first case again, so the setup checks that
             // the changes really are still there.
             ASSERT_GT(fs::file_size(companion(p, "-wal")), 0u);
         }},
        {"our table with other columns",
         [](const fs::path& p) {
             makeStoreWithProgress(p);
             ASSERT_EQ(runSql(p, "DROP TABLE settings;"
                                 "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT);"
                                 "INSERT INTO settings VALUES ('old', 'progress');"),
                       "");
         }},
        {"our table missing",
         [](const fs::path& p) {
             makeStoreWithProgress(p);
             ASSERT_EQ(runSql(p, "DROP TABLE settings; CREATE TABLE other (x);"), "");
         }},
        {"a newer schema version",
         [](const fs::path& p) {
             makeStoreWithProgress(p);
             // The table and its rows are unchanged; the version number alone must keep the store
             // from reading or writing them.
             ASSERT_EQ(runSql(p, "PRAGMA user_version = 99;"), "");
         }},
    };
    return cases;
}

TEST_F(SettingsStoreUnjudged, ForeignOrNewerDatabaseIsLeftAsItIs) {
    for (const ForeignFile& c : foreignFiles()) {
        SCOPED_TRACE(c.name);
        TempDir caseDir;
        const fs::path p = caseDir / "settings.db";
        c.make(p);
        const std::string before = readBytes(p);
        // The WAL is compared as well, because merely opening and closing a database can move its
        // changes into the main file and so alter both.
        const std::string walBefore = readBytes(companion(p, "-wal"));
        Warnings seen;
        {
            SettingsStore store(p, seen.sink());
            EXPECT_EQ(store.quarantinedTo(), std::nullopt);
            // Several of these files do hold a row with the key "old", and even then none of it
            // may be taken over.
            EXPECT_FALSE(store.hasKey("old"));
            EXPECT_EQ(seen.lines.size(), 1u);
            store.setInt("count", 1);
            store.flush();
            EXPECT_EQ(store.getInt("count"), 1);
            // The write works in memory and is reported as unsaved, since the store will not put
            // it into a file it does not recognise.
            EXPECT_EQ(store.unsavedKeys(), std::vector<std::string>{"count"});
        }
        // Compared after the store has closed, so that anything written during closing would show
        // up too.
        EXPECT_EQ(readBytes(p), before);
        EXPECT_EQ(readBytes(companion(p, "-wal")), walBefore);
        EXPECT_FALSE(anythingMovedAside(caseDir.path()));
        // Closing names what could not be kept.
        EXPECT_TRUE(mentions(seen.lines, "\"count\"")) << seen.lines.back();
    }
}

// ---------------------------------------------------------------------------------------
// One bad row costs only its key

TEST_F(SettingsStoreRows, ARowThatCannotBeReadIsSkippedAndEveryOtherKeyKept) {
    struct Case {
        const char* name;
        const char* key;
        const char* sql;
        // When true, the bad row is left in the WAL instead of the main file, and it must be
        // skipped there in the same way.
        bool inWal = false;
    };
    // The number cases probe the range of the target type: 2^40 is far above the 32-bit maximum of
    // 2147483647, 1e300 is above the float maximum of about 3.4e38, and 9e999 overflows to
    // infinity as SQLite reads it. NULL stands for not-a-number because SQLite stores NaN as NULL.
    const std::vector<Case> cases{
        {"an unknown type tag", "count", "UPDATE settings SET type = 999 WHERE key = 'count';"},
        {"an unknown type tag still in the WAL", "count", "UPDATE settings SET type = 999 WHERE key = 'count';",
         true},
        {"an int row holding text", "count", "UPDATE settings SET value = 'twelve' WHERE key = 'count';"},
        {"an int of 2^40", "count", "UPDATE settings SET value = 1099511627776 WHERE key = 'count';"},
        {"a float row holding text", "volume", "UPDATE settings SET value = 'loud' WHERE key = 'volume';"},
        {"a float of 1e300", "volume", "UPDATE settings SET value = 1e300 WHERE key = 'volume';"},
        {"an infinite float", "volume", "UPDATE settings SET value = 9e999 WHERE key = 'volume';"},
        {"a minus infinite float", "volume", "UPDATE settings SET value = -9e999 WHERE key = 'volume';"},
        {"a float that is not a number", "volume", "UPDATE settings SET value = NULL WHERE key = 'volume';"},
        {"a text row holding a blob", "old", "UPDATE settings SET value = x'00ff' WHERE key = 'old';"},
        {"a key that is not text", "blob", "INSERT INTO settings VALUES (x'626c6f62', 1, 7);"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir caseDir;
        const fs::path p = caseDir / "settings.db";
        makeStoreWithProgress(p);
        ASSERT_EQ(c.inWal ? runSqlLeavingWal(p, c.sql) : runSql(p, c.sql), "");
        Warnings seen;
        {
            SettingsStore store(p, seen.sink());
            EXPECT_EQ(store.quarantinedTo(), std::nullopt);
            EXPECT_FALSE(store.hasKey(c.key));
            const std::string key = c.key;
            // The fallback may appear only for the damaged key. With a bad "volume", for example,
            // these three lines expect "progress", 12 and -1.
            EXPECT_EQ(store.getString("old", "lost"), key == "old" ? "lost" : "progress");
            EXPECT_EQ(store.getInt("count", -1), key == "count" ? -1 : 12);
            EXPECT_EQ(store.getFloat("volume", -1.0f), key == "volume" ? -1.0f : 0.5f);
            ASSERT_EQ(seen.lines.size(), 1u);
            EXPECT_NE(seen.lines[0].find("\"" + key + "\""), std::string::npos) << seen.lines[0];
            // A bad row is no reason to stop saving, unlike a file that cannot be judged as a
            // whole.
            EXPECT_TRUE(store.isSaving());
            // Writing the key again replaces the bad row.
            if (key != "blob") store.setInt(c.key, 40);
        }
        SettingsStore reopened(p, seen.sink());
        if (std::string(c.key) != "blob") {
            // This holds for "volume" and "old" too, so writing a key replaces the stored type
            // along with the value.
            EXPECT_EQ(reopened.getInt(c.key), 40);
        }
        // Both stores report to the same sink. A rewritten key gives no second warning, so the
        // count stays at 1, whereas the row with the key that is not text is still there and is
        // reported again, making 2.
        EXPECT_EQ(seen.lines.size(), std::string(c.key) == "blob" ? 2u : 1u);
        EXPECT_FALSE(anythingMovedAside(caseDir.path()));
    }
}

// ---------------------------------------------------------------------------------------
// Each key is saved on its own; batches are saved whole

TEST_F(SettingsStoreKeys, AKeyThatCannotBeStoredHoldsUpNoOtherAndIsNamedAtClose) {
    const int code = inChild([&] {
        Warnings seen;
        {
            SettingsStore store(file, seen.sink());
            // Written before the limit is set, so the database already exists and holds a good
            // value when the large write fails.
            store.setInt("before", 1);
            if (!limitFileSize(512 * 1024)) return 10;
            // At 2 MiB the text is four times the 512 KiB limit, while the twenty small values fit
            // beneath it. The failure therefore concerns this key alone.
            store.setString("huge", std::string(2 * 1024 * 1024, 'h'));
            for (int i = 0; i < 20; ++i) store.setInt(numbered("small", i), i);
            // Twenty more saves after the failure must neither repeat the warning nor join the
            // backlog.
            if (seen.lines.size() != 1 || store.unsavedKeys() != std::vector<std::string>{"huge"}) return 1;
            if (queryOne(file, "SELECT count(*) FROM settings WHERE key LIKE 'small%'") != "20") return 2;
            if (store.getString("huge").size() != 2u * 1024 * 1024) return 3;
        }
        // Checked once the block has destroyed the store, so that the lines written at closing are
        // included.
        if (!mentions(seen.lines, "\"huge\"")) return 4;
        SettingsStore reopened(file);
        return reopened.getInt("small19") == 19 && reopened.getInt("before") == 1 ? 0 : 5;
    });
    EXPECT_EQ(code, 0) << "1: not one warning or wrong backlog, 2: small writes held up, 3: memory lost it, "
                          "4: not named at close, 5: small writes lost";
}

TEST_F(SettingsStoreKeys, ABatchReachesTheDiskWholeOrNotAtAll) {
    const int code = inChild([&] {
        Warnings seen;
        SettingsStore store(file, seen.sink());
        store.setInt("owed", 0);
        store.setString("sale", "running");
        // The delete and the new amount belong together: if only one of them were saved, the sale
        // would be gone without the 150, or still be there with it.
        store.apply(engine::StoreBatch().deleteKey("sale").setInt("owed", 150));
        if (store.hasKey("sale") || store.getInt("owed") != 150) return 1;
        // A query on the file bypasses the store's memory, which has already been checked above.
        if (queryOne(file, "SELECT count(*) FROM settings WHERE key = 'sale'") != "0" ||
            queryOne(file, "SELECT value FROM settings WHERE key = 'owed'") != "150") {
            return 2;
        }
        // A batch too big for the room left: none of it lands, later all of it does.
        if (!limitFileSize(256 * 1024)) return 10;
        // The 1 MiB padding cannot fit under 256 KiB, so the small change to "owed" in the same
        // batch has to be held back with it.
        store.apply(engine::StoreBatch().setInt("owed", 0).setString("padding", std::string(1024 * 1024, 'p')));
        store.setInt("owed", 0);  // a write of a key the failed batch holds waits for the batch
        // The disk must still say 150. A 0 would mean that part of the batch was saved, or that
        // the single write overtook it.
        if (queryOne(file, "SELECT value FROM settings WHERE key = 'owed'") != "150") return 3;
        if (!unlimitFileSize()) return 11;
        store.flush();
        // Once there is room, one flush must bring both halves: "owed" at 0 and the padding at its
        // full 1024 × 1024 = 1048576 characters.
        if (!store.isSaving() || queryOne(file, "SELECT value FROM settings WHERE key = 'owed'") != "0" ||
            queryOne(file, "SELECT length(value) FROM settings WHERE key = 'padding'") != "1048576") {
            return 4;
        }
        return 0;
    });
    EXPECT_EQ(code, 0) << "1: memory, 2: batch not on disk, 3: part of a failed batch landed, 4: not saved later";
}

}  // namespace

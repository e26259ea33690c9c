#include "engine/store/SettingsStore.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;

namespace {

// Marks the file as ours in the SQLite header, so a database some other program left at
// our path is recognised as foreign even if it happens to have a "settings" table.
constexpr int32_t kApplicationId = 0x47545354;
constexpr int64_t kSchemaVersion = 1;

// Type tags stored next to each value. Never renumber: saves in the field carry them.
constexpr int kTagInt = 1;
constexpr int kTagFloat = 2;
constexpr int kTagText = 3;

// `value` has no declared type, so SQLite keeps each value exactly as bound: "007" stays
// text and 3.0 stays a real.
constexpr const char* kCreateSchema =
    "CREATE TABLE settings ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL,"
    " value"
    ") WITHOUT ROWID";

constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

// Another process holding the file is not damage; moving a live file aside would lose it.
constexpr int kBusyTimeoutMs = 2000;

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// Appends rather than writing "text" + std::to_string(n): GCC 12 at -O3 raises a false
// -Wrestrict on the latter.
std::string withNumber(std::string_view text, int64_t n) {
    std::string result(text);
    result += std::to_string(n);
    return result;
}

std::string errorText(sqlite3* db, int rc) {
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return text + withNumber(" (SQLite code ", rc) + ")";
}

bool isLockError(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

Statement prepareStatement(sqlite3* db, const char* sql, int& rc) {
    sqlite3_stmt* raw = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    return Statement(raw, &sqlite3_finalize);
}

// Runs `sql`, handing each row to `onRow` until it returns false. Returns SQLITE_OK or the
// failing code.
template <class OnRow>
int eachRow(sqlite3* db, const char* sql, OnRow&& onRow) {
    int rc = SQLITE_OK;
    Statement stmt = prepareStatement(db, sql, rc);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        if (!onRow(stmt.get())) return SQLITE_OK;
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int queryInt(sqlite3* db, const char* sql, int64_t& out) {
    out = 0;
    return eachRow(db, sql, [&](sqlite3_stmt* row) {
        out = sqlite3_column_int64(row, 0);
        return false;
    });
}

int queryText(sqlite3* db, const char* sql, std::string& out) {
    out.clear();
    return eachRow(db, sql, [&](sqlite3_stmt* row) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        if (text) out.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
        return false;
    });
}

int exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

std::string columnText(sqlite3_stmt* row, int col) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, col));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, col)))
                : std::string();
}

// A null pointer would bind SQL NULL, and an empty key or value must stay an empty text.
int bindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    return sqlite3_bind_text64(stmt, index, text.empty() ? "" : text.data(), text.size(),
                               SQLITE_STATIC, SQLITE_UTF8);
}

// Checks the columns rather than the CREATE text, so a hand-reformatted but equivalent
// table is still accepted.
bool hasExpectedShape(sqlite3* db, std::string& problem) {
    struct Column {
        const char* name;
        const char* type;
        bool notNull;
        int pk;
    };
    static constexpr Column kExpected[] = {
        {"key", "TEXT", true, 1}, {"type", "INTEGER", true, 0}, {"value", "", false, 0}};
    std::size_t seen = 0;
    const int rc = eachRow(db, "PRAGMA table_info(settings)", [&](sqlite3_stmt* row) {
        if (seen >= std::size(kExpected)) {
            ++seen;
            return false;
        }
        const Column& want = kExpected[seen++];
        if (columnText(row, 1) != want.name || columnText(row, 2) != want.type ||
            (sqlite3_column_int(row, 3) != 0) != want.notNull ||
            sqlite3_column_int(row, 5) != want.pk) {
            problem = "its settings table has an unexpected column \"" + columnText(row, 1) + "\"";
            return false;
        }
        return true;
    });
    if (rc != SQLITE_OK) {
        problem = "its settings table cannot be read: " + errorText(db, rc);
        return false;
    }
    if (!problem.empty()) return false;
    if (seen != std::size(kExpected)) {
        problem = seen == 0 ? "it has no settings table" : "its settings table has the wrong columns";
        return false;
    }
    return true;
}

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool pathTaken(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

fs::path withSuffix(fs::path p, std::string_view suffix) {
    p += suffix;
    return p;
}

// Returns 0 or an errno. Never replaces an existing file: a damaged save moved aside must
// not land on top of an earlier one.
int renameNoReplace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // File systems without RENAME_NOREPLACE: checking first leaves only a tiny race.
    if (pathTaken(to)) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// A file created or renamed is only durable once its folder's entry is.
void syncDirectory(const fs::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool sameValue(const std::variant<int32_t, float, std::string>& stored, int32_t value) {
    const auto* p = std::get_if<int32_t>(&stored);
    return p && *p == value;
}

// Bitwise, so 0.0 replaces -0.0 on disk and a NaN is written like any other value.
bool sameValue(const std::variant<int32_t, float, std::string>& stored, float value) {
    const auto* p = std::get_if<float>(&stored);
    return p && std::bit_cast<uint32_t>(*p) == std::bit_cast<uint32_t>(value);
}

bool sameValue(const std::variant<int32_t, float, std::string>& stored, std::string_view value) {
    const auto* p = std::get_if<std::string>(&stored);
    return p && *p == value;
}

}  // namespace

SettingsStore::SettingsStore(fs::path file, LogFn warn)
    : path_(fs::absolute(std::move(file))), warn_(std::move(warn)) {
    std::error_code ignored;  // a folder that cannot be made shows up as SQLite's open error
    fs::create_directories(path_.parent_path(), ignored);

    ValueMap loaded;
    const OpenResult first = openFile(loaded);
    if (first.outcome == OpenOutcome::Ok) {
        values_ = std::move(loaded);
        return;
    }
    if (first.outcome == OpenOutcome::Locked) {
        throw std::runtime_error("settings store " + path_.string() +
                                 " is in use by another process: " + first.reason);
    }
    if (!pathTaken(path_)) {
        throw std::runtime_error("settings store: cannot create " + path_.string() + ": " +
                                 first.reason);
    }

    const fs::path aside = moveAside(first.reason);
    quarantinedTo_ = aside;
    log("settings store: " + path_.string() + " is unusable (" + first.reason + "); moved it to " +
        aside.string() + " and started a fresh store");

    loaded.clear();
    const OpenResult fresh = openFile(loaded);
    if (fresh.outcome != OpenOutcome::Ok) {
        throw std::runtime_error("settings store: cannot create " + path_.string() + ": " +
                                 fresh.reason);
    }
    values_ = std::move(loaded);
}

SettingsStore::~SettingsStore() {
    try {
        if (failing_ || !unsaved_.empty() || unsavedDeleteAll_) saveUnsaved();
    } catch (...) {
        // The game is shutting down; a throwing log callback must not take it with it.
    }
    closeFile();
}

SettingsStore::OpenResult SettingsStore::openFile(ValueMap& loaded) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        OpenResult result{isLockError(rc) ? OpenOutcome::Locked : OpenOutcome::Unusable,
                          "cannot be opened: " + errorText(db_, rc)};
        sqlite3_close(db_);
        db_ = nullptr;
        return result;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    if (sqlite3_db_readonly(db_, "main") == 1) {
        closeFile();
        return {OpenOutcome::Unusable, "can only be opened read-only"};
    }

    OpenResult result = checkAndLoad(loaded);
    if (result.outcome == OpenOutcome::Ok) {
        const unsigned persistent = SQLITE_PREPARE_PERSISTENT;
        rc = sqlite3_prepare_v3(db_,
                                "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
                                "ON CONFLICT (key) DO UPDATE SET type = excluded.type, "
                                "value = excluded.value",
                                -1, persistent, &upsert_, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_prepare_v3(db_, "DELETE FROM settings WHERE key = ?1", -1, persistent,
                                    &erase_, nullptr);
        }
        if (rc == SQLITE_OK) {
            rc = sqlite3_prepare_v3(db_, "DELETE FROM settings", -1, persistent, &eraseAll_,
                                    nullptr);
        }
        if (rc != SQLITE_OK) {
            result = {isLockError(rc) ? OpenOutcome::Locked : OpenOutcome::Unusable,
                      "cannot be prepared for writing: " + errorText(db_, rc)};
        } else if (!rememberFileIdentity()) {
            result = {OpenOutcome::Unusable, "vanished while it was being opened"};
        }
    }
    if (result.outcome != OpenOutcome::Ok) closeFile();
    return result;
}

SettingsStore::OpenResult SettingsStore::checkAndLoad(ValueMap& loaded) {
    auto failed = [this](int rc, const std::string& what) {
        return OpenResult{isLockError(rc) ? OpenOutcome::Locked : OpenOutcome::Unusable,
                          what + ": " + errorText(db_, rc)};
    };

    std::string verdict;
    int rc = queryText(db_, "PRAGMA quick_check", verdict);
    if (rc != SQLITE_OK) return failed(rc, "cannot be read");
    if (verdict != "ok") return {OpenOutcome::Unusable, "failed its integrity check: " + verdict};

    int64_t objects = 0;
    rc = queryInt(db_, "SELECT count(*) FROM sqlite_schema", objects);
    if (rc != SQLITE_OK) return failed(rc, "cannot be read");

    std::string mode;
    if (objects == 0) {
        // A new (or zero-length) file: give it our schema in one transaction so a crash
        // here leaves either nothing or a complete, recognisable store.
        rc = queryText(db_, "PRAGMA journal_mode=WAL", mode);
        if (rc != SQLITE_OK) return failed(rc, "cannot switch to WAL");
        const std::string create = std::string("BEGIN IMMEDIATE; ") + kCreateSchema +
                                   withNumber("; PRAGMA application_id=", kApplicationId) +
                                   withNumber("; PRAGMA user_version=", kSchemaVersion) +
                                   "; COMMIT;";
        rc = exec(db_, create.c_str());
        if (rc != SQLITE_OK) {
            const OpenResult result = failed(rc, "cannot be given a schema");
            if (!sqlite3_get_autocommit(db_)) exec(db_, "ROLLBACK");
            return result;
        }
    } else {
        int64_t appId = 0;
        int64_t version = 0;
        rc = queryInt(db_, "PRAGMA application_id", appId);
        if (rc == SQLITE_OK) rc = queryInt(db_, "PRAGMA user_version", version);
        if (rc != SQLITE_OK) return failed(rc, "cannot be read");
        if (appId != kApplicationId) {
            return {OpenOutcome::Unusable, "it is a database of some other program"};
        }
        if (version != kSchemaVersion) {
            return {OpenOutcome::Unusable, withNumber("it has schema version ", version) +
                                               ", this build reads " +
                                               std::to_string(kSchemaVersion)};
        }
        std::string problem;
        if (!hasExpectedShape(db_, problem)) return {OpenOutcome::Unusable, problem};

        rc = eachRow(db_, "SELECT key, type, value FROM settings", [&](sqlite3_stmt* row) {
            if (sqlite3_column_type(row, 0) != SQLITE_TEXT) {
                problem = "it has a key that is not text";
                return false;
            }
            const int64_t tag = sqlite3_column_int64(row, 1);
            const int kind = sqlite3_column_type(row, 2);
            Value value;
            if (tag == kTagInt && kind == SQLITE_INTEGER) {
                const int64_t v = sqlite3_column_int64(row, 2);
                if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
                    problem = "it has an integer outside 32 bits";
                    return false;
                }
                value = static_cast<int32_t>(v);
            } else if (tag == kTagFloat && kind == SQLITE_FLOAT) {
                const double v = sqlite3_column_double(row, 2);
                if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max()) {
                    problem = "it has a real outside float range";
                    return false;
                }
                value = static_cast<float>(v);
            } else if (tag == kTagFloat && kind == SQLITE_NULL) {
                // SQLite stores a NaN as NULL.
                value = std::numeric_limits<float>::quiet_NaN();
            } else if (tag == kTagText && kind == SQLITE_TEXT) {
                value = columnText(row, 2);
            } else if (tag == kTagInt || tag == kTagFloat || tag == kTagText) {
                problem = withNumber("it has a value that does not match its type tag ", tag);
                return false;
            } else {
                problem = withNumber("it has a row with unknown type tag ", tag);
                return false;
            }
            loaded.insert_or_assign(columnText(row, 0), std::move(value));
            return true;
        });
        if (rc != SQLITE_OK) return failed(rc, "cannot be read");
        if (!problem.empty()) return {OpenOutcome::Unusable, problem};

        rc = queryText(db_, "PRAGMA journal_mode=WAL", mode);
        if (rc != SQLITE_OK) return failed(rc, "cannot switch to WAL");
    }
    if (mode != "wal") {
        // Some file systems cannot share memory for the WAL index; the store still works
        // with a rollback journal, each write simply costs more.
        log("settings store: " + path_.string() + " runs in journal mode \"" + mode +
            "\" because WAL is not available here");
    }
    rc = exec(db_, "PRAGMA synchronous=NORMAL");
    if (rc != SQLITE_OK) return failed(rc, "cannot be configured");
    return {};
}

fs::path SettingsStore::moveAside(const std::string& reason) {
    const fs::path base = withSuffix(path_, ".corrupt-" + timestamp());
    auto fail = [&](const fs::path& target, int err) {
        return std::runtime_error("settings store: " + path_.string() + " is unusable (" + reason +
                                  ") and could not be moved to " + target.string() + ": " +
                                  std::strerror(err));
    };

    fs::path target = base;
    for (int n = 1;; ++n) {
        bool companionsFree = true;
        for (const char* suffix : kCompanionSuffixes) {
            companionsFree = companionsFree && !pathTaken(withSuffix(target, suffix));
        }
        if (companionsFree) {
            const int err = renameNoReplace(path_, target);
            if (err == 0) break;
            if (err != EEXIST) throw fail(target, err);
        }
        target = withSuffix(base, withNumber(".", n));
    }
    // The companions go with it: a WAL left behind would be replayed into, or deleted by,
    // the fresh store.
    for (const char* suffix : kCompanionSuffixes) {
        const fs::path from = withSuffix(path_, suffix);
        if (!pathTaken(from)) continue;
        const int err = renameNoReplace(from, withSuffix(target, suffix));
        if (err != 0) throw fail(withSuffix(target, suffix), err);
    }
    syncDirectory(path_.parent_path());
    return target;
}

void SettingsStore::closeFile() {
    for (sqlite3_stmt** stmt : {&upsert_, &erase_, &eraseAll_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (!db_) return;
    if (walIsStillOurs()) {
        // Emptied rather than left for SQLite: it will not touch the WAL of a file that was
        // moved or deleted, and a WAL full of our pages left at "<path>-wal" would be
        // replayed into whatever file sits at the path next.
        sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    } else {
        // Not known to be ours (still being checked, or swapped for another file's): leave
        // it byte for byte as it is, so a file we move aside still holds all it held.
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    sqlite3_close(db_);
    db_ = nullptr;
    walDevice_ = walInode_ = 0;
}

bool SettingsStore::rememberFileIdentity() {
    struct stat info {};
    if (::stat(path_.c_str(), &info) != 0) return false;
    fileDevice_ = info.st_dev;
    fileInode_ = info.st_ino;
    // The connection keeps its WAL open (and at the same inode) until it closes.
    const fs::path wal = withSuffix(path_, "-wal");
    if (::stat(wal.c_str(), &info) == 0) {
        walDevice_ = info.st_dev;
        walInode_ = info.st_ino;
    } else {
        walDevice_ = walInode_ = 0;
    }
    return true;
}

// SQLite keeps writing happily into a file that was deleted or replaced under it; only
// looking at the path tells us those writes would be lost.
bool SettingsStore::fileIsStillOurs() const {
    if (!db_) return false;
    struct stat info {};
    return ::stat(path_.c_str(), &info) == 0 && info.st_dev == fileDevice_ &&
           info.st_ino == fileInode_;
}

// When our file was swapped for another, "<path>-wal" may now belong to the newcomer.
bool SettingsStore::walIsStillOurs() const {
    if (walInode_ == 0) return false;
    struct stat info {};
    const fs::path wal = withSuffix(path_, "-wal");
    return ::stat(wal.c_str(), &info) == 0 && info.st_dev == walDevice_ && info.st_ino == walInode_;
}

int32_t SettingsStore::getInt(std::string_view key, int32_t def) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return def;
    const auto* value = std::get_if<int32_t>(&it->second);
    return value ? *value : def;
}

float SettingsStore::getFloat(std::string_view key, float def) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return def;
    const auto* value = std::get_if<float>(&it->second);
    return value ? *value : def;
}

std::string SettingsStore::getString(std::string_view key, std::string_view def) const {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        if (const auto* value = std::get_if<std::string>(&it->second)) return *value;
    }
    return std::string(def);
}

bool SettingsStore::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

std::optional<SettingsStore::ValueType> SettingsStore::typeOf(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    switch (it->second.index()) {
        case 0: return ValueType::Int;
        case 1: return ValueType::Float;
        default: return ValueType::Text;
    }
}

void SettingsStore::setInt(std::string_view key, int32_t value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        if (writesAreCurrent() && sameValue(it->second, value)) return;
        it->second = value;
    } else {
        values_.emplace(std::string(key), value);
    }
    commit(key);
}

void SettingsStore::setFloat(std::string_view key, float value) {
    // SQLite cannot keep a NaN's payload; hold the same NaN in memory as after a reload.
    if (std::isnan(value)) value = std::numeric_limits<float>::quiet_NaN();
    auto it = values_.find(key);
    if (it != values_.end()) {
        if (writesAreCurrent() && sameValue(it->second, value)) return;
        it->second = value;
    } else {
        values_.emplace(std::string(key), value);
    }
    commit(key);
}

void SettingsStore::setString(std::string_view key, std::string_view value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        if (writesAreCurrent() && sameValue(it->second, value)) return;
        it->second = std::string(value);
    } else {
        values_.emplace(std::string(key), std::string(value));
    }
    commit(key);
}

void SettingsStore::deleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        values_.erase(it);
    } else if (!unsaved_.contains(key)) {
        return;
    }
    commit(key);
}

void SettingsStore::deleteAll() {
    values_.clear();
    unsaved_.clear();
    if (writesAreCurrent() && fileIsStillOurs()) {
        const int rc = sqlite3_step(eraseAll_);
        sqlite3_reset(eraseAll_);
        if (rc == SQLITE_DONE) return;
        unsavedDeleteAll_ = true;
        reportFailure("could not clear " + path_.string() + ": " + errorText(db_, rc));
        return;
    }
    unsavedDeleteAll_ = true;
    saveUnsaved();
}

void SettingsStore::flush() {
    if (!writesAreCurrent() || !fileIsStillOurs()) {
        if (!saveUnsaved()) return;
    }
    const int rc = sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        reportFailure("could not flush " + path_.string() + ": " + errorText(db_, rc));
        return;
    }
    syncDirectory(path_.parent_path());
}

const fs::path& SettingsStore::path() const { return path_; }

const std::optional<fs::path>& SettingsStore::quarantinedTo() const { return quarantinedTo_; }

bool SettingsStore::writesAreCurrent() const {
    return !failing_ && unsaved_.empty() && !unsavedDeleteAll_;
}

void SettingsStore::commit(std::string_view key) {
    if (writesAreCurrent() && fileIsStillOurs()) {
        const int rc = writeKey(key);
        if (rc == SQLITE_DONE) return;
        unsaved_.emplace(key);
        reportFailure("could not save to " + path_.string() + ": " + errorText(db_, rc));
        return;
    }
    unsaved_.emplace(key);
    saveUnsaved();
}

int SettingsStore::writeKey(std::string_view key) {
    const auto it = values_.find(key);
    sqlite3_stmt* stmt = it == values_.end() ? erase_ : upsert_;
    bindText(stmt, 1, key);
    if (it != values_.end()) {
        if (const auto* i = std::get_if<int32_t>(&it->second)) {
            sqlite3_bind_int(stmt, 2, kTagInt);
            sqlite3_bind_int(stmt, 3, *i);
        } else if (const auto* f = std::get_if<float>(&it->second)) {
            sqlite3_bind_int(stmt, 2, kTagFloat);
            sqlite3_bind_double(stmt, 3, *f);
        } else {
            sqlite3_bind_int(stmt, 2, kTagText);
            bindText(stmt, 3, std::get<std::string>(it->second));
        }
    }
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc;
}

bool SettingsStore::saveUnsaved() {
    if (!fileIsStillOurs() && !reconnect()) return false;

    auto fail = [this](const char* what, int rc) {
        const std::string text = errorText(db_, rc);
        if (!sqlite3_get_autocommit(db_)) exec(db_, "ROLLBACK");
        reportFailure(std::string(what) + " " + path_.string() + ": " + text);
        return false;
    };
    int rc = exec(db_, "BEGIN IMMEDIATE");
    if (rc != SQLITE_OK) return fail("could not save to", rc);
    if (unsavedDeleteAll_) {
        rc = sqlite3_step(eraseAll_);
        sqlite3_reset(eraseAll_);
        if (rc != SQLITE_DONE) return fail("could not clear", rc);
    }
    for (const std::string& key : unsaved_) {
        rc = writeKey(key);
        if (rc != SQLITE_DONE) return fail("could not save to", rc);
    }
    rc = exec(db_, "COMMIT");
    if (rc != SQLITE_OK) return fail("could not save to", rc);

    unsaved_.clear();
    unsavedDeleteAll_ = false;
    if (failing_) {
        failing_ = false;
        log("settings store: " + path_.string() + " is being saved again; nothing was lost");
    }
    return true;
}

bool SettingsStore::reconnect() {
    if (pathTaken(path_)) {
        // Something else now lives at our path (a restored backup, another copy of the
        // game). It is not ours to write over; the next start will read it.
        closeFile();
        reportFailure(path_.string() + " was replaced by another file while the game ran");
        return false;
    }
    // A WAL someone else left at the name is dropped by SQLite when it opens the new,
    // empty file.
    closeFile();
    std::error_code ignored;
    fs::create_directories(path_.parent_path(), ignored);
    ValueMap found;
    const OpenResult reopened = openFile(found);
    if (reopened.outcome != OpenOutcome::Ok || !found.empty()) {
        closeFile();
        reportFailure(path_.string() + " was removed while the game ran and cannot be made again" +
                      (reopened.reason.empty() ? std::string() : ": " + reopened.reason));
        return false;
    }
    log("settings store: " + path_.string() +
        " was removed while the game ran; writing it again from memory");
    unsaved_.clear();
    for (const auto& entry : values_) unsaved_.insert(entry.first);
    unsavedDeleteAll_ = false;
    return true;
}

void SettingsStore::reportFailure(const std::string& what) {
    if (failing_) return;
    failing_ = true;
    log("settings store: " + what + "; changes are kept in memory until they can be saved");
}

void SettingsStore::log(const std::string& line) const {
    if (warn_) {
        warn_(line);
    } else {
        engine::log::warn("{}", line);
    }
}

}  // namespace engine

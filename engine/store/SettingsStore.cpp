#include "engine/store/SettingsStore.h"

#include "engine/core/Log.h"
#include "engine/store/detail/SqliteCalls.h"
#include "engine/store/detail/StoreFiles.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;
using namespace store_detail;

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
// How often a store whose writes fail tries the disk again on its own.
constexpr auto kRetryEvery = std::chrono::seconds(2);
// Past this many, skipped rows are counted rather than named one by one.
constexpr std::size_t kSkippedNamed = 20;

bool sameValue(const std::variant<int32_t, float, std::string>& stored, int32_t value) {
    const auto* p = std::get_if<int32_t>(&stored);
    return p && *p == value;
}

// Bitwise, so 0.0 replaces -0.0 on disk.
bool sameValue(const std::variant<int32_t, float, std::string>& stored, float value) {
    const auto* p = std::get_if<float>(&stored);
    return p && std::bit_cast<uint32_t>(*p) == std::bit_cast<uint32_t>(value);
}

bool sameValue(const std::variant<int32_t, float, std::string>& stored, std::string_view value) {
    const auto* p = std::get_if<std::string>(&stored);
    return p && *p == value;
}

// One row as the value it holds, or why it cannot be one.
std::optional<std::variant<int32_t, float, std::string>> decodeRow(sqlite3_stmt* row, std::string& why) {
    const int64_t tag = sqlite3_column_int64(row, 1);
    const int kind = sqlite3_column_type(row, 2);
    if (tag == kTagInt && kind == SQLITE_INTEGER) {
        const int64_t v = sqlite3_column_int64(row, 2);
        if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
            return static_cast<int32_t>(v);
        }
        why = "an integer outside 32 bits";
    } else if (tag == kTagFloat && kind == SQLITE_FLOAT) {
        const double v = sqlite3_column_double(row, 2);
        if (std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max()) return static_cast<float>(v);
        why = std::isfinite(v) ? "a real outside float range" : "a real that is not finite";
    } else if (tag == kTagFloat && kind == SQLITE_NULL) {
        why = "a real that is not a number";  // SQLite stores a NaN as NULL
    } else if (tag == kTagText && kind == SQLITE_TEXT) {
        return columnText(row, 2);
    } else if (tag == kTagInt || tag == kTagFloat || tag == kTagText) {
        why = withNumber("a value that does not match its type tag ", tag);
    } else {
        why = withNumber("unknown type tag ", tag);
    }
    return std::nullopt;
}

// A file SQLite creates takes the umask's view of 0644; one we create first keeps 0600,
// and SQLite gives its -wal and -shm the same mode.
void createPrivately(const fs::path& file) {
    if (pathTaken(file)) return;
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
}

// Reading a file that could only be read leaves a -shm (and -wal) as unwritable as it
// was; once the file may be written again, so may the companions we made, or SQLite
// would go on opening the store read-only.
void matchCompanionsToFile(const fs::path& file) {
    if (::access(file.c_str(), W_OK) != 0) return;
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path companion = withSuffix(file, suffix);
        struct stat info {};
        if (::stat(companion.c_str(), &info) != 0 || info.st_uid != ::geteuid()) continue;
        if ((info.st_mode & S_IWUSR) == 0) ::chmod(companion.c_str(), (info.st_mode & 07777) | S_IWUSR);
    }
}

}  // namespace

SettingsStore::SettingsStore(fs::path file, LogFn warn)
    : path_(fs::absolute(std::move(file))), warn_(std::move(warn)) {
    std::error_code ignored;  // a folder that cannot be made shows up as SQLite's open error
    fs::create_directories(path_.parent_path(), ignored);

    ValueMap loaded;
    Skipped skipped;
    const OpenResult first = openFile(loaded, skipped);
    switch (first.outcome) {
        case OpenOutcome::Ok:
            values_ = std::move(loaded);
            logSkipped(skipped);
            return;
        case OpenOutcome::Locked:
            throw std::runtime_error("settings store " + path_.string() + " is in use by another process: " +
                                     first.reason);
        case OpenOutcome::Damaged:
            openAfterDamage(first.reason);
            return;
        case OpenOutcome::Foreign:
            foreign_ = true;
            rememberFileIdentity();
            reportFailure(path_.string() + " is not a store this game can write (" + first.reason +
                          "); it is left as it is");
            return;
        case OpenOutcome::Unreachable:
            if (!pathTaken(path_)) {
                reportFailure("cannot create " + path_.string() + ": " + first.reason);
                return;
            }
            rememberFileIdentity();
            const bool readAnotherWay = loaded.empty();
            if (readAnotherWay) readWhatCanBeRead(loaded, skipped);
            values_ = std::move(loaded);
            logSkipped(skipped);
            reportFailure(path_.string() + " cannot be written now (" + first.reason + "); " +
                          std::to_string(values_.size()) + " values were read from it" +
                          (readAnotherWay ? " another way" : "") + " and it is left as it is");
            return;
    }
}

SettingsStore::~SettingsStore() {
    try {
        if (!writesAreCurrent()) saveUnsaved(std::nullopt, true);
        const std::vector<std::string> lost = unsavedKeys();
        if (!lost.empty()) {
            std::string names;
            for (const std::string& key : lost) names += (names.empty() ? "\"" : ", \"") + key + "\"";
            log("settings store: could not save " + std::to_string(lost.size()) + " changed value(s) to " +
                path_.string() + " before closing: " + names);
        }
    } catch (...) {
        // The game is shutting down; a throwing log callback must not take it with it.
    }
    closeFile();
}

void SettingsStore::openAfterDamage(const std::string& reason) {
    const fs::path aside = moveAside(reason);
    quarantinedTo_ = aside;
    log("settings store: " + path_.string() + " is unusable (" + reason + "); moved it to " + aside.string() +
        " and started a fresh store");
    ValueMap loaded;
    Skipped skipped;
    const OpenResult fresh = openFile(loaded, skipped);
    if (fresh.outcome != OpenOutcome::Ok) reportFailure("cannot create " + path_.string() + ": " + fresh.reason);
    values_ = std::move(loaded);
}

SettingsStore::OpenResult SettingsStore::openFile(ValueMap& loaded, Skipped& skipped) {
    createPrivately(path_);
    matchCompanionsToFile(path_);
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        const OpenOutcome outcome = isLockError(rc) ? OpenOutcome::Locked
                                    : isDamage(rc)  ? OpenOutcome::Damaged
                                                    : OpenOutcome::Unreachable;
        OpenResult result{outcome, "cannot be opened: " + errorText(db_, rc)};
        sqlite3_close(db_);
        db_ = nullptr;
        return result;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    makePrivate(path_);

    bool empty = false;
    OpenResult result = inspect(loaded, skipped, empty);
    if (result.outcome == OpenOutcome::Ok && sqlite3_db_readonly(db_, "main") == 1) {
        result = {OpenOutcome::Unreachable, "it can only be opened read-only"};
    }
    if (result.outcome == OpenOutcome::Ok) result = prepareForWriting(empty);
    if (result.outcome != OpenOutcome::Ok) closeFile();
    return result;
}

SettingsStore::OpenResult SettingsStore::inspect(ValueMap& loaded, Skipped& skipped, bool& empty) {
    auto failed = [this](int rc, const std::string& what) {
        const OpenOutcome outcome = isLockError(rc) ? OpenOutcome::Locked
                                    : isDamage(rc)  ? OpenOutcome::Damaged
                                                    : OpenOutcome::Unreachable;
        return OpenResult{outcome, what + ": " + errorText(db_, rc)};
    };

    std::string verdict;
    int rc = queryText(db_, "PRAGMA quick_check", verdict);
    if (rc != SQLITE_OK) return failed(rc, "cannot be read");
    if (verdict != "ok") return {OpenOutcome::Damaged, "failed its integrity check: " + verdict};

    int64_t objects = 0;
    rc = queryInt(db_, "SELECT count(*) FROM sqlite_schema", objects);
    if (rc != SQLITE_OK) return failed(rc, "cannot be read");
    empty = objects == 0;
    if (empty) return {};

    int64_t appId = 0;
    int64_t version = 0;
    rc = queryInt(db_, "PRAGMA application_id", appId);
    if (rc == SQLITE_OK) rc = queryInt(db_, "PRAGMA user_version", version);
    if (rc != SQLITE_OK) return failed(rc, "cannot be read");
    if (appId != kApplicationId) return {OpenOutcome::Foreign, "it is a database of some other program"};
    if (version != kSchemaVersion) {
        return {OpenOutcome::Foreign, withNumber("it has schema version ", version) + ", this build reads " +
                                          std::to_string(kSchemaVersion)};
    }
    std::string problem;
    if (!hasExpectedShape(db_, problem, rc)) {
        return rc != SQLITE_OK ? failed(rc, "cannot be read") : OpenResult{OpenOutcome::Foreign, problem};
    }

    ValueMap rows;
    Skipped bad;
    rc = eachRow(db_, "SELECT key, type, value FROM settings", [&](sqlite3_stmt* row) {
        if (sqlite3_column_type(row, 0) != SQLITE_TEXT) {
            bad.push_back({columnText(row, 0), "its key is not text"});
            return true;
        }
        std::string why;
        auto value = decodeRow(row, why);
        if (value) {
            rows.insert_or_assign(columnText(row, 0), std::move(*value));
        } else {
            bad.push_back({columnText(row, 0), why});
        }
        return true;
    });
    if (rc != SQLITE_OK) return failed(rc, "cannot be read");
    loaded = std::move(rows);
    skipped = std::move(bad);
    return {};
}

SettingsStore::OpenResult SettingsStore::prepareForWriting(bool empty) {
    auto failed = [this](int rc, const std::string& what) {
        return OpenResult{isLockError(rc) ? OpenOutcome::Locked : OpenOutcome::Unreachable,
                          what + ": " + errorText(db_, rc)};
    };
    std::string mode;
    int rc = queryText(db_, "PRAGMA journal_mode=WAL", mode);
    if (rc != SQLITE_OK) return failed(rc, "cannot switch to WAL");
    if (empty) {
        // A new (or zero-length) file: give it our schema in one transaction so a crash
        // here leaves either nothing or a complete, recognisable store.
        const std::string create = std::string("BEGIN IMMEDIATE; ") + kCreateSchema +
                                   withNumber("; PRAGMA application_id=", kApplicationId) +
                                   withNumber("; PRAGMA user_version=", kSchemaVersion) + "; COMMIT;";
        rc = exec(db_, create.c_str());
        if (rc != SQLITE_OK) {
            const OpenResult result = failed(rc, "cannot be given a schema");
            if (!sqlite3_get_autocommit(db_)) exec(db_, "ROLLBACK");
            return result;
        }
    }
    if (mode != "wal") {
        // Some file systems cannot share memory for the WAL index; the store still works
        // with a rollback journal, each write simply costs more.
        log("settings store: " + path_.string() + " runs in journal mode \"" + mode +
            "\" because WAL is not available here");
    }
    rc = exec(db_, "PRAGMA synchronous=NORMAL");
    if (rc != SQLITE_OK) return failed(rc, "cannot be configured");

    const unsigned persistent = SQLITE_PREPARE_PERSISTENT;
    rc = sqlite3_prepare_v3(db_,
                            "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
                            "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                            -1, persistent, &upsert_, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_prepare_v3(db_, "DELETE FROM settings WHERE key = ?1", -1, persistent, &erase_, nullptr);
    }
    if (rc == SQLITE_OK) {
        rc = sqlite3_prepare_v3(db_, "DELETE FROM settings", -1, persistent, &eraseAll_, nullptr);
    }
    if (rc != SQLITE_OK) return failed(rc, "cannot be prepared for writing");
    if (!rememberFileIdentity()) return {OpenOutcome::Unreachable, "vanished while it was being opened"};
    return {};
}

void SettingsStore::readWhatCanBeRead(ValueMap& loaded, Skipped& skipped) {
    // A full disk cannot give the WAL index its shared memory. Holding the file alone keeps
    // that index in our own memory instead, and still reads what a crash left in the WAL;
    // failing that, the main file is read as it stands.
    const std::string uri = "file:" + path_.string();
    struct Attempt {
        const char* query;
        const char* setup;
        int access;
    };
    const Attempt attempts[] = {{"", "PRAGMA locking_mode=EXCLUSIVE", SQLITE_OPEN_READWRITE},
                                {"?immutable=1", "", SQLITE_OPEN_READONLY}};
    for (const auto& [query, setup, access] : attempts) {
        const std::string name = uri + query;
        const int flags = access | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(name.c_str(), &db_, flags, nullptr) == SQLITE_OK) {
            sqlite3_extended_result_codes(db_, 1);
            sqlite3_busy_timeout(db_, kBusyTimeoutMs);
            bool empty = false;
            const bool ok = (!*setup || exec(db_, setup) == SQLITE_OK) &&
                            inspect(loaded, skipped, empty).outcome == OpenOutcome::Ok;
            closeFile();
            if (ok) return;
        } else {
            closeFile();
        }
    }
}

void SettingsStore::logSkipped(const Skipped& skipped) const {
    for (std::size_t i = 0; i < skipped.size() && i < kSkippedNamed; ++i) {
        log("settings store: " + path_.string() + ": key \"" + skipped[i].key + "\" is skipped (" +
            skipped[i].why + "); it reads as absent, every other key keeps its value");
    }
    if (skipped.size() > kSkippedNamed) {
        log("settings store: " + path_.string() + ": " + std::to_string(skipped.size() - kSkippedNamed) +
            " more keys are skipped the same way");
    }
}

fs::path SettingsStore::moveAside(const std::string& reason) {
    const fs::path base = withSuffix(path_, ".corrupt-" + timestamp());
    auto fail = [&](const fs::path& target, int err) {
        return std::runtime_error("settings store: " + path_.string() + " is unusable (" + reason +
                                  ") and could not be moved to " + target.string() + ": " + std::strerror(err));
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
    haveIdentity_ = false;
    return target;
}

void SettingsStore::closeFile() {
    for (sqlite3_stmt** stmt : {&upsert_, &erase_, &eraseAll_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (!db_) return;
    if (walIsStillOurs() && sqlite3_db_readonly(db_, "main") == 0) {
        // Emptied rather than left for SQLite: it will not touch the WAL of a file that was
        // moved or deleted, and a WAL full of our pages left at "<path>-wal" would be
        // replayed into whatever file sits at the path next.
        sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    } else {
        // Not known to be ours (still being checked, only read, or swapped for another
        // file's): leave it byte for byte as it is, so a file we move aside or could not
        // write still holds all it held.
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    sqlite3_close(db_);
    db_ = nullptr;
    walDevice_ = walInode_ = 0;
}

bool SettingsStore::rememberFileIdentity() {
    struct stat info {};
    if (::stat(path_.c_str(), &info) != 0) return false;
    haveIdentity_ = true;
    fileDevice_ = info.st_dev;
    fileInode_ = info.st_ino;
    // The connection keeps its WAL open (and at the same inode) until it closes.
    const fs::path wal = withSuffix(path_, "-wal");
    if (db_ && ::stat(wal.c_str(), &info) == 0) {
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
    if (!db_ || !upsert_) return false;
    struct stat info {};
    return ::stat(path_.c_str(), &info) == 0 && info.st_dev == fileDevice_ && info.st_ino == fileInode_;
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

bool SettingsStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::optional<SettingsStore::ValueType> SettingsStore::typeOf(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    switch (it->second.index()) {
        case 0: return ValueType::Int;
        case 1: return ValueType::Float;
        default: return ValueType::Text;
    }
}

void SettingsStore::storeInMemory(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
}

void SettingsStore::setInt(std::string_view key, int32_t value) {
    const auto it = values_.find(key);
    if (it != values_.end() && writesAreCurrent() && sameValue(it->second, value)) return;
    storeInMemory(key, value);
    commit(key);
}

void SettingsStore::setFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        log("settings store: \"" + std::string(key) + "\" was given a float that is not finite; the key is removed");
        deleteKey(key);
        return;
    }
    const auto it = values_.find(key);
    if (it != values_.end() && writesAreCurrent() && sameValue(it->second, value)) return;
    storeInMemory(key, value);
    commit(key);
}

void SettingsStore::setString(std::string_view key, std::string_view value) {
    const auto it = values_.find(key);
    if (it != values_.end() && writesAreCurrent() && sameValue(it->second, value)) return;
    storeInMemory(key, std::string(value));
    commit(key);
}

void SettingsStore::deleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        values_.erase(it);
    } else if (!unsaved_.contains(key) && !unsavedTogether_.contains(key)) {
        return;
    }
    commit(key);
}

void SettingsStore::deleteAll() {
    values_.clear();
    unsaved_.clear();
    unsavedTogether_.clear();
    if (writesAreCurrent() && fileIsStillOurs()) {
        const int rc = sqlite3_step(eraseAll_);
        sqlite3_reset(eraseAll_);
        if (rc == SQLITE_DONE) return;
        unsavedDeleteAll_ = true;
        reportFailure("could not clear " + path_.string() + ": " + errorText(db_, rc));
        return;
    }
    unsavedDeleteAll_ = true;
    saveUnsaved(std::nullopt, false);
}

void SettingsStore::apply(const StoreBatch& batch) {
    if (batch.changes().empty()) return;
    KeySet keys;
    for (const StoreBatch::Change& c : batch.changes()) {
        if (const auto* f = std::get_if<float>(&c.value); f && !std::isfinite(*f)) {
            log("settings store: \"" + c.key + "\" was given a float that is not finite; the key is removed");
            values_.erase(c.key);
        } else if (std::holds_alternative<StoreBatch::Erase>(c.value)) {
            const auto it = values_.find(c.key);
            if (it != values_.end()) values_.erase(it);
        } else {
            std::visit(
                [&](const auto& v) {
                    if constexpr (!std::is_same_v<std::decay_t<decltype(v)>, StoreBatch::Erase>) {
                        storeInMemory(c.key, v);
                    }
                },
                c.value);
        }
        keys.insert(c.key);
    }
    if (writesAreCurrent() && fileIsStillOurs()) {
        int rc = exec(db_, "BEGIN IMMEDIATE");
        for (auto it = keys.begin(); rc == SQLITE_OK && it != keys.end(); ++it) {
            rc = writeKey(*it);
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
        }
        if (rc == SQLITE_OK) rc = exec(db_, "COMMIT");
        if (rc == SQLITE_OK) return;
        const std::string text = errorText(db_, rc);
        if (!sqlite3_get_autocommit(db_)) exec(db_, "ROLLBACK");
        unsavedTogether_.insert(keys.begin(), keys.end());
        reportFailure("could not save to " + path_.string() + ": " + text);
        return;
    }
    for (const std::string& key : keys) unsaved_.erase(key);
    unsavedTogether_.insert(keys.begin(), keys.end());
    saveUnsaved(std::nullopt, false);
}

void SettingsStore::flush() {
    if (!writesAreCurrent() || !fileIsStillOurs()) {
        if (!saveUnsaved(std::nullopt, true)) return;
    }
    const int rc = sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        reportFailure("could not flush " + path_.string() + ": " + errorText(db_, rc));
        return;
    }
    syncDirectory(path_.parent_path());
}

void SettingsStore::retryIfDue() {
    if (writesAreCurrent() && db_) return;
    if (!retryIsDue()) return;
    saveUnsaved(std::nullopt, true);
}

bool SettingsStore::isSaving() const { return writesAreCurrent() && db_ != nullptr; }

std::vector<std::string> SettingsStore::unsavedKeys() const {
    std::vector<std::string> keys(unsaved_.begin(), unsaved_.end());
    keys.insert(keys.end(), unsavedTogether_.begin(), unsavedTogether_.end());
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::vector<std::string> SettingsStore::takeNotices() { return std::exchange(notices_, {}); }

const fs::path& SettingsStore::path() const { return path_; }

const std::optional<fs::path>& SettingsStore::quarantinedTo() const { return quarantinedTo_; }

bool SettingsStore::writesAreCurrent() const {
    return !failing_ && unsaved_.empty() && unsavedTogether_.empty() && !unsavedDeleteAll_;
}

bool SettingsStore::retryIsDue() const { return std::chrono::steady_clock::now() >= nextRetry_; }

void SettingsStore::commit(std::string_view key) {
    if (writesAreCurrent() && fileIsStillOurs()) {
        const int rc = writeKey(key);
        if (rc == SQLITE_DONE) return;
        unsaved_.emplace(key);
        reportFailure("could not save \"" + std::string(key) + "\" to " + path_.string() + ": " + errorText(db_, rc));
        return;
    }
    // A key of a batch still waiting goes with its batch.
    if (!unsavedTogether_.contains(key)) unsaved_.emplace(key);
    saveUnsaved(key, false);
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

// `justChanged` is tried whatever happened before; the rest of the backlog only when
// forced or when the last attempt is long enough ago, so a full disk does not make every
// write retry every earlier one.
bool SettingsStore::saveUnsaved(std::optional<std::string_view> justChanged, bool force) {
    const bool due = force || retryIsDue();
    if (!fileIsStillOurs()) {
        if (!due) return false;
        if (!reconnect()) {
            nextRetry_ = std::chrono::steady_clock::now() + kRetryEvery;
            return false;
        }
    }
    if (unsavedDeleteAll_) {
        if (!due) return false;
        const int rc = sqlite3_step(eraseAll_);
        sqlite3_reset(eraseAll_);
        if (rc != SQLITE_DONE) {
            reportFailure("could not clear " + path_.string() + ": " + errorText(db_, rc));
            return false;
        }
        unsavedDeleteAll_ = false;
    }
    if (!unsavedTogether_.empty() && due && !saveTogether()) return false;

    std::string problem;
    auto attempt = [&](const std::string& key) {
        const int rc = writeKey(key);
        if (rc == SQLITE_DONE) return true;
        if (problem.empty()) {
            problem = "could not save \"" + key + "\" to " + path_.string() + ": " + errorText(db_, rc);
        }
        return false;
    };
    if (due) {
        for (auto it = unsaved_.begin(); it != unsaved_.end();) {
            it = attempt(*it) ? unsaved_.erase(it) : std::next(it);
        }
    } else if (justChanged) {
        const auto it = unsaved_.find(*justChanged);
        if (it != unsaved_.end() && attempt(*it)) unsaved_.erase(it);
    }
    if (!problem.empty()) {
        reportFailure(problem);
        return false;
    }
    if (!writesAreCurrent() && unsaved_.empty() && unsavedTogether_.empty() && !unsavedDeleteAll_) {
        failing_ = false;
        log("settings store: " + path_.string() + " is being saved again; nothing was lost");
        notices_.push_back("Progress is being saved again.");
    }
    return writesAreCurrent();
}

bool SettingsStore::saveTogether() {
    int rc = exec(db_, "BEGIN IMMEDIATE");
    for (auto it = unsavedTogether_.begin(); rc == SQLITE_OK && it != unsavedTogether_.end(); ++it) {
        rc = writeKey(*it);
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    if (rc == SQLITE_OK) rc = exec(db_, "COMMIT");
    if (rc != SQLITE_OK) {
        const std::string text = errorText(db_, rc);
        if (!sqlite3_get_autocommit(db_)) exec(db_, "ROLLBACK");
        reportFailure("could not save to " + path_.string() + ": " + text);
        return false;
    }
    unsavedTogether_.clear();
    return true;
}

bool SettingsStore::reconnect() {
    closeFile();
    struct stat info {};
    const bool exists = ::stat(path_.c_str(), &info) == 0;
    const bool sameFile = exists && haveIdentity_ && info.st_dev == fileDevice_ && info.st_ino == fileInode_;
    if (exists && haveIdentity_ && !sameFile) {
        // Something else now lives at our path (a restored backup, another copy of the
        // game). It is not ours to write over; the next start will read it.
        reportFailure(path_.string() + " was replaced by another file while the game ran");
        return false;
    }
    if (foreign_ && sameFile) return false;
    const bool wasConnected = haveIdentity_ && !foreign_ && !exists;
    std::error_code ignored;
    fs::create_directories(path_.parent_path(), ignored);
    ValueMap found;
    Skipped skipped;
    OpenResult reopened = openFile(found, skipped);
    if (reopened.outcome == OpenOutcome::Damaged) {
        // Everything the game knows is in memory; the damaged file keeps the rest.
        try {
            quarantinedTo_ = moveAside(reopened.reason);
            log("settings store: " + path_.string() + " is unusable (" + reopened.reason + "); moved it to " +
                quarantinedTo_->string() + " and writing it again from memory");
            found.clear();
            reopened = openFile(found, skipped);
            for (const auto& entry : values_) unsaved_.insert(entry.first);
        } catch (const std::runtime_error& e) {
            reopened = {OpenOutcome::Unreachable, e.what()};
        }
    }
    if (reopened.outcome != OpenOutcome::Ok) {
        closeFile();
        if (wasConnected) {
            reportFailure(path_.string() + " was removed while the game ran and cannot be made again: " +
                          reopened.reason);
        } else {
            reportFailure(path_.string() + " still cannot be written: " + reopened.reason);
        }
        return false;
    }
    foreign_ = false;
    if (!exists) {
        if (wasConnected) {
            log("settings store: " + path_.string() + " was removed while the game ran; writing it again from memory");
        }
        unsavedDeleteAll_ = false;
        for (const auto& entry : values_) unsaved_.insert(entry.first);
        return true;
    }
    // The file could not be written before; what it holds that the game never saw or
    // changed joins memory, the game's own changes go on top.
    if (!unsavedDeleteAll_) {
        for (auto& [key, value] : found) {
            if (!values_.contains(key) && !unsaved_.contains(key) && !unsavedTogether_.contains(key)) {
                values_.emplace(key, std::move(value));
            }
        }
    }
    return true;
}

// Reported once while it lasts; tried again a little later.
void SettingsStore::reportFailure(const std::string& what) {
    nextRetry_ = std::chrono::steady_clock::now() + kRetryEvery;
    if (failing_) return;
    failing_ = true;
    log("settings store: " + what + "; changes are kept in memory until they can be saved");
    notices_.push_back("Progress cannot be saved right now. The game plays on and saves it as soon as it can.");
}

void SettingsStore::log(const std::string& line) const {
    if (warn_) {
        warn_(line);
    } else {
        engine::log::warn("{}", line);
    }
}

}  // namespace engine

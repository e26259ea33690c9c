#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "engine/store/StoreBatch.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// All of the player's progress lives here: typed values under case-sensitive keys, one
// SQLite file on disk. Reads come from a copy in memory, so the game may read every frame;
// every write goes to disk before it returns. Use from one thread.
class SettingsStore {
public:
    enum class ValueType { Int, Float, Text };

    // Opens (creating when missing, along with its folder) the store file.
    // - A file SQLite reports as damaged or as no database at all (or that fails its
    //   integrity check) is moved aside to "<name>.corrupt-YYYYMMDD-HHMMSS" (plus its
    //   -wal/-shm/-journal companions, and ".N" if that name exists), one warning line
    //   naming both paths goes to `warn`, and a fresh store is created.
    // - A file that cannot be judged (an I/O error, a full disk, a file that may only be
    //   read, another program's database, a newer layout) is never moved or written over:
    //   what can be read of it is loaded, the game plays on with values in memory, and
    //   the store tries again now and then and writes everything back once it can.
    // - A row that cannot be read (an unknown type tag, a value that does not fit its
    //   type, a float that is not finite) is skipped: that key reads as absent and is
    //   named once in the log; every other key keeps its value.
    // Throws std::runtime_error, naming the path, when a damaged file cannot be moved
    // aside or when the file is locked by another process. Warnings go to the device log
    // when `warn` is empty.
    using LogFn = std::function<void(const std::string&)>;
    explicit SettingsStore(std::filesystem::path file, LogFn warn = {});
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // An absent key, or a key stored with a different type, reads as `def`.
    int32_t getInt(std::string_view key, int32_t def = 0) const;
    float getFloat(std::string_view key, float def = 0.0f) const;
    std::string getString(std::string_view key, std::string_view def = {}) const;

    // Each write is its own committed transaction before it returns, so it survives the
    // process being killed. Writing a key with another type replaces the old value and type.
    // A write that cannot reach the disk (disk full, file or folder removed) neither throws
    // nor is lost from memory: it is reported once through `warn` and saved by a later
    // write, flush(), retryIfDue() or close that can reach the disk; one key that cannot be
    // stored (too large, say) holds up no other. A file removed while the game runs is
    // created again from memory; one replaced by another file is left alone.
    // Writing the value a key already holds costs nothing. A float that is not finite
    // cannot be a setting: it removes the key, as such a value on disk reads as absent.
    void setInt(std::string_view key, int32_t value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    bool hasKey(std::string_view key) const;
    std::optional<ValueType> typeOf(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();
    // All of the batch is on disk when it returns, or (should the disk fail) none of it
    // until all of it can be.
    void apply(const StoreBatch& batch);

    // Makes everything written so far durable across power loss.
    void flush();
    // While writes do not reach the disk, tries again every few seconds; otherwise costs
    // nothing. Meant to be called every frame.
    void retryIfDue();

    // True while every change so far is on disk.
    bool isSaving() const;
    // Keys whose latest change has not reached the disk, sorted.
    std::vector<std::string> unsavedKeys() const;
    // Lines for the player, each handed out once: that progress cannot be saved now, and
    // that it is being saved again.
    std::vector<std::string> takeNotices();

    // The store's file, made absolute when opened.
    const std::filesystem::path& path() const;
    // Where a corrupt file was moved on opening, if it was.
    const std::optional<std::filesystem::path>& quarantinedTo() const;

private:
    using Value = std::variant<int32_t, float, std::string>;
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept {
            return std::hash<std::string_view>{}(key);
        }
    };
    using ValueMap = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;
    using KeySet = std::unordered_set<std::string, KeyHash, std::equal_to<>>;

    // Damaged: SQLite says it is no (sound) database. Foreign: a sound database that is not
    // a store this build can write. Unreachable: it could not be judged (I/O, space,
    // permissions). Locked: another process holds it.
    enum class OpenOutcome { Ok, Damaged, Foreign, Unreachable, Locked };
    struct OpenResult {
        OpenOutcome outcome = OpenOutcome::Ok;
        std::string reason;
    };
    struct SkippedRow {
        std::string key;
        std::string why;
    };
    using Skipped = std::vector<SkippedRow>;

    OpenResult openFile(ValueMap& loaded, Skipped& skipped);
    OpenResult inspect(ValueMap& loaded, Skipped& skipped, bool& empty);
    OpenResult prepareForWriting(bool empty);
    void readWhatCanBeRead(ValueMap& loaded, Skipped& skipped);
    void logSkipped(const Skipped& skipped) const;
    void openAfterDamage(const std::string& reason);
    std::filesystem::path moveAside(const std::string& reason);
    void closeFile();
    bool rememberFileIdentity();
    bool fileIsStillOurs() const;
    bool walIsStillOurs() const;

    void storeInMemory(std::string_view key, Value value);
    bool writesAreCurrent() const;
    void commit(std::string_view key);
    int writeKey(std::string_view key);
    bool saveUnsaved(std::optional<std::string_view> justChanged, bool force);
    bool saveTogether();
    bool reconnect();
    bool retryIsDue() const;
    void reportFailure(const std::string& what);
    void log(const std::string& line) const;

    std::filesystem::path path_;
    LogFn warn_;
    std::optional<std::filesystem::path> quarantinedTo_;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    sqlite3_stmt* eraseAll_ = nullptr;
    // Which files our connection really has open, to notice them being removed or replaced.
    // Also kept while no connection is open, for the file that was read at start.
    bool haveIdentity_ = false;
    std::uintmax_t fileDevice_ = 0;
    std::uintmax_t fileInode_ = 0;
    std::uintmax_t walDevice_ = 0;
    std::uintmax_t walInode_ = 0;
    // The file at our path is another program's, or a newer build's: never written.
    bool foreign_ = false;

    ValueMap values_;
    // Keys whose value in memory has not reached the disk (absent from values_ = deleted),
    // each saved on its own.
    KeySet unsaved_;
    // Keys of batches that failed: saved in one transaction, as they were meant to be.
    KeySet unsavedTogether_;
    bool unsavedDeleteAll_ = false;
    bool failing_ = false;
    std::chrono::steady_clock::time_point nextRetry_{};
    std::vector<std::string> notices_;
};

}  // namespace engine

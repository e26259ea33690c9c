#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// All of the player's progress lives here: typed values under case-sensitive keys, one
// SQLite file on disk. Reads come from a copy in memory, so the game may read every frame;
// every write goes to disk before it returns. Use from one thread.
class SettingsStore {
public:
    enum class ValueType { Int, Float, Text };

    // Opens (creating when missing, along with its folder) the store file. A file that
    // cannot be opened or is corrupt (not a database, failed integrity check, wrong schema)
    // is moved aside to "<name>.corrupt-YYYYMMDD-HHMMSS" (plus its -wal/-shm/-journal
    // companions, and ".N" if that name exists), one warning line naming both paths goes to
    // `warn`, and a fresh store is created. It is never silently overwritten.
    // Throws std::runtime_error, naming the path and the SQLite error, when even a fresh store
    // cannot be created, when a damaged file cannot be moved aside, or when the file is
    // locked by another process. Warnings go to the device log when `warn` is empty.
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
    // nor is lost from memory: it is reported once through `warn` and saved by the next
    // write, flush() or close that can reach the disk. A file removed while the game runs
    // is created again from memory; one replaced by another file is left alone.
    // Writing the value a key already holds costs nothing.
    void setInt(std::string_view key, int32_t value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    bool hasKey(std::string_view key) const;
    std::optional<ValueType> typeOf(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Makes everything written so far durable across power loss.
    void flush();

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

    enum class OpenOutcome { Ok, Unusable, Locked };
    struct OpenResult {
        OpenOutcome outcome = OpenOutcome::Ok;
        std::string reason;
    };

    OpenResult openFile(ValueMap& loaded);
    OpenResult checkAndLoad(ValueMap& loaded);
    std::filesystem::path moveAside(const std::string& reason);
    void closeFile();
    bool rememberFileIdentity();
    bool fileIsStillOurs() const;
    bool walIsStillOurs() const;

    bool writesAreCurrent() const;
    void commit(std::string_view key);
    int writeKey(std::string_view key);
    bool saveUnsaved();
    bool reconnect();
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
    std::uintmax_t fileDevice_ = 0;
    std::uintmax_t fileInode_ = 0;
    std::uintmax_t walDevice_ = 0;
    std::uintmax_t walInode_ = 0;

    ValueMap values_;
    // Keys whose value in memory has not reached the disk (absent from values_ = deleted).
    KeySet unsaved_;
    bool unsavedDeleteAll_ = false;
    bool failing_ = false;
};

}  // namespace engine

#pragma once

// What the settings store's tests share: a scratch folder, captured warnings, plain SQLite
// access to play damaged or foreign files, and children that may be killed or limited.
#include "engine/store/SettingsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <ctime>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace store_test {

namespace fs = std::filesystem;
using engine::SettingsStore;


class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "gt-store-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
        // mkdtemp makes it private; tests that drop root must still be able to reach in.
        fs::permissions(path_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
    }
    ~TempDir() {
        std::error_code ec;
        // Some tests take write permission away; give it back so the folder can go.
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        for (auto it = fs::recursive_directory_iterator(path_, ec);
             it != fs::recursive_directory_iterator(); it.increment(ec)) {
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
        }
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const fs::path& path() const { return path_; }
    fs::path operator/(const std::string& name) const { return path_ / name; }

private:
    fs::path path_;
};

struct Warnings {
    std::vector<std::string> lines;
    SettingsStore::LogFn sink() {
        return [this](const std::string& line) { lines.push_back(line); };
    }
};

// Appends rather than writing "text" + std::to_string(n): GCC 12 at -O3 raises a false
// -Wrestrict on the latter.
inline std::string numbered(std::string_view text, long long n) {
    std::string result(text);
    result += std::to_string(n);
    return result;
}

inline std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline fs::path companion(const fs::path& p, const char* suffix) {
    fs::path result = p;
    result += suffix;
    return result;
}

// Runs statements on a database file with plain SQLite, the way a foreign program or a
// damaged disk would leave it. Returns SQLite's error text, empty on success.
inline std::string runSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string error;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
    } else {
        char* message = nullptr;
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
            error = message ? message : "unknown error";
        }
        sqlite3_free(message);
    }
    sqlite3_close(db);
    return error;
}

// Like runSql, but closes without checkpointing, so the changes are left in "<file>-wal"
// the way a crash leaves them.
inline std::string runSqlLeavingWal(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string error;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
    } else {
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        char* message = nullptr;
        const std::string all = "PRAGMA journal_mode=WAL;" + sql;
        if (sqlite3_exec(db, all.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
            error = message ? message : "unknown error";
        }
        sqlite3_free(message);
    }
    sqlite3_close(db);
    return error;
}

inline std::string queryOne(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string result;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            if (const unsigned char* text = sqlite3_column_text(stmt, 0)) {
                result = reinterpret_cast<const char*>(text);
            }
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return result;
}

// Runs `body` in a forked child and returns its exit code (128 + signal if it died).
// The child never returns into the test framework.
inline int inChild(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        int code = 98;
        try {
            code = body();
        } catch (...) {
            code = 99;
        }
        ::_exit(code);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

inline constexpr uid_t kNobody = 65534;

// File permissions mean nothing to root, and the suite often runs as root in containers;
// these cases run in a child that has given up root first.
inline int inUnprivilegedChild(const std::function<int()>& body) {
    return inChild([&] {
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) return 97;
        return body();
    });
}

// Lets the unprivileged child create files in `dir`.
inline void giveToUnprivilegedChild(const fs::path& dir) {
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(dir.c_str(), kNobody, kNobody), 0);
    }
}

// A store holding a little progress, closed again: the starting point for damaged saves.
inline void makeStoreWithProgress(const fs::path& file) {
    SettingsStore store(file);
    store.setString("old", "progress");
    store.setInt("count", 12);
    store.setFloat("volume", 0.5f);
}

inline std::optional<fs::path> anythingMovedAside(const fs::path& dir) {
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return entry.path();
    }
    return std::nullopt;
}

inline std::string stampAt(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

class SettingsStoreTest : public ::testing::Test {
protected:
    TempDir dir;
    fs::path file = dir / "settings.db";
    Warnings warnings;
};

}  // namespace store_test
